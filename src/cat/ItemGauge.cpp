#include "cat/ItemGauge.h"

#include <algorithm>

#include "cat/Cat.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

namespace {

// The full gauge stays on screen this long (game seconds) before the item drops.
constexpr float FullShowSeconds = 0.1f;

}

void ItemGauge::ChargeGauge(float amount)
{
    currentGauge += amount;
    RenderGauge();
}

// The first tap of a filling counts too. It adds the game-wide amount, which
// the cat copied at creation, so the two agree unless the setting changes.
void ItemGauge::StartGauge()
{
    started = true;
    const float amount = GameManager::Instance ? GameManager::Instance->reducedAmount : cat->reducedAmount;
    ChargeGauge(amount);
}

// A gauge of size 0 (a tier the content lacks) is full at once.
void ItemGauge::RenderGauge()
{
    const float fraction = gaugeMax > 0 ? std::clamp(currentGauge / gaugeMax, 0.0f, 1.0f) : 1.0f;
    ShowFill(fraction);
    if (fraction < 1 || full)
        return;
    full = true;
    StartSequence(DropWhenFull());
}

// Taps during the wait still add to currentGauge but are lost at the reset.
Sequence ItemGauge::DropWhenFull()
{
    co_await WaitSeconds(FullShowSeconds);
    ShowFill(0);
    EndGauge();
}

void ItemGauge::EndGauge()
{
    started = false;
    cat->CreateItem();
    full = false;
    currentGauge = 0;
}

void ItemGauge::SetGagueMax(float max)
{
    gaugeMax = max;
}

void ItemGauge::ShowFill(float fraction)
{
    fill = fraction;
    if (fillImage)
        fillImage->fillAmount = fraction;
}

void ItemGauge::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ItemGauge.cat", cat);
}
