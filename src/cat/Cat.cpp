#include "cat/Cat.h"

#include <cmath>

#include "cat/CatAppearance.h"
#include "cat/CatDialoguePlayer.h"
#include "cat/CatItemHolder.h"
#include "cat/CatVoice.h"
#include "cat/EditModeFigure.h"
#include "cat/ItemGauge.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

void Cat::Awake()
{
    if (GameManager::Instance)
        reducedAmount = GameManager::Instance->reducedAmount;
    spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    SetSort();
}

void Cat::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("Cat.catItemHolder", catItemHolder);
    check.Require("Cat.itemSelector", itemSelector);
    check.Require("Cat.itemGauge", itemGauge);
}

void Cat::TouchAction()
{
    if (EditModeFigure::EditModeIsOn() || catState == CatState::CannotMakable)
        return;
    if (catAppearance)
        catAppearance->TouchAnimation();
    GaugeAction();
}

void Cat::ScreenClickEvent()
{
    PlayerTap();
}

// Only a tap the cat takes answers with its voice: asleep over a full floor
// it ignores taps silently.
void Cat::PlayerTap()
{
    const bool taken = !EditModeFigure::EditModeIsOn() && catState != CatState::CannotMakable;
    TouchAction();
    if (taken && catVoice)
        catVoice->Mew();
}

// The first tap of a filling draws the item and already counts.
void Cat::GaugeAction()
{
    if (itemGauge->Started()) {
        itemGauge->ChargeGauge(reducedAmount);
        return;
    }
    SelectingItem();
    itemGauge->StartGauge();
}

// A tier the content lacks gets a gauge of 0, which fills at the first tap.
void Cat::SelectingItem()
{
    randomItem = itemSelector->GetRandomItem();
    float gauge = 0;
    for (const ItemTime& itemTime : itemTimes) {
        if (itemTime.itemTier == randomItem.tier) {
            gauge = itemTime.gauge;
            break;
        }
    }
    itemGauge->SetGagueMax(gauge);
}

void Cat::CreateItem()
{
    catItemHolder->CreateItem(randomItem);
}

// The sleep and the GetCoin lines come every time the cat is told it cannot
// make items; waking happens only from that state.
void Cat::SetStatus(CatState state)
{
    const CatState previous = catState;
    catState = state;
    if (state == CatState::CannotMakable) {
        if (catAppearance)
            catAppearance->SleepAnimation();
        if (catDialoguePlayer)
            catDialoguePlayer->StartDialogue(CatDialogueType::GetCoin);
        return;
    }
    if (state == CatState::CanMakable && previous == CatState::CannotMakable) {
        if (catDialoguePlayer)
            catDialoguePlayer->HideDialogue();
        if (catAppearance)
            catAppearance->IdleAnimation();
    }
}

// The landing box of the cat's items stands at its feet and moves with it.
void Cat::SetPosition(Vector3 position)
{
    gameObject->SetPosition(position);
    if (catItemHolder)
        catItemHolder->gameObject->SetPosition(position);
    SetSort();
}

// Lower figures draw in front: the order falls by 160 per world unit of height.
void Cat::SetSort()
{
    if (!spriteRenderer)
        return;
    spriteRenderer->sortingOrder = static_cast<int>(std::trunc(-160.0f * gameObject->Position().y));
}

void Cat::OnPointerClick(const PointerEventData&)
{
    if (EditModeFigure::EditModeIsOn()) {
        EditModeFigure::Pick(*gameObject, itemSO, EditModeFigure::CatId);
        return;
    }
    PlayerTap();
}
