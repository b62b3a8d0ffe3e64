#include "cat/CatTimer.h"

#include "cat/Cat.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "ui/timer/AreaTimerDisplay.h"

void CatTimer::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CatTimer.areaTimerDisplay", areaTimerDisplay);
    check.Require("CatTimer.cat", cat);
}

// Initializing again replaces the listener, so one end drops one item.
void CatTimer::Initialize(float seconds)
{
    duration = seconds;
    areaTimerDisplay->SetDuration(seconds);
    endListener = areaTimerDisplay->OnTimerEnd.AddListener([this] { DestroyRock(); });
}

void CatTimer::ReduceTime(float amount)
{
    areaTimerDisplay->FasterTime(amount);
}

void CatTimer::DestroyRock()
{
    cat->CreateItem();
}

void CatTimer::ShowTimer()
{
    areaTimerDisplay->DisplayTimer();
}

// Hiding the gauge's object stops its filling without ending it.
void CatTimer::HideTimer()
{
    areaTimerDisplay->gameObject->SetActive(false);
}
