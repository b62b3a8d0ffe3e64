#include "cat/CatHealth.h"

// Starting again replaces the running tracking, so a second load never
// regenerates twice as fast; a wait it cut short no longer counts as running.
void CatHealth::StartCatHealthLogic()
{
    StopSequence(tracking);
    making = false;
    tracking = StartSequence(Tracking());
}

void CatHealth::LoadAndApply(int healthAmount, const std::string& timeString)
{
    if (timeString.empty())
        InitGameLoad(healthAmount);
    else
        GameLoad(healthAmount, timeString);
    StartCatHealthLogic();
}

void CatHealth::InitGameLoad(int healthAmount)
{
    HealthAmount = healthAmount;
    healthCoolTime = coolTime;
}

// The periods that passed while away become points; the part of a period
// left over shortens the first wait, unless the points already fill up.
void CatHealth::GameLoad(int healthAmount, const std::string& timeString)
{
    backgroundLight.InitializeBackgroundLight(timeString);
    HealthAmount = healthAmount + backgroundLight.ChargetAmount();
    if (HealthAmount < maxHelathNumber) {
        healthCoolTime = backgroundLight.ChargeTime();
        return;
    }
    HealthAmount = maxHelathNumber;
    healthCoolTime = coolTime;
}

void CatHealth::UpdateHealthAmount(int amount)
{
    HealthAmount += amount;
    OnUpdateHealthAmount.Invoke();
}

void CatHealth::MakeFullHealthAmount()
{
    making = false;
    HealthAmount += maxHelathNumber;
    OnUpdateHealthAmount.Invoke();
}

Sequence CatHealth::Tracking()
{
    while (true) {
        if (HealthAmount >= maxHelathNumber) {
            OnMaxHealth.Invoke();
            co_await NextFrame();
        } else if (making) {
            co_await NextFrame();
        } else {
            co_await MakeHealth();
            healthCoolTime = coolTime;
        }
    }
}

Sequence CatHealth::MakeHealth()
{
    making = true;
    OnMakingHealth.Invoke();
    co_await WaitSeconds(healthCoolTime);
    UpdateHealthAmount(1);
    making = false;
    OnGetHealth.Invoke();
}
