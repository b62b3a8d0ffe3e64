#pragma once

#include <cstdint>
#include <string>

#include "cat/BackgroundLight.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

// The cat's health: one point back every minute up to the maximum, the time
// the game was closed included. Nothing starts, spends or shows it yet; it
// waits for a design that wants an energy limit on the cat.
class CatHealth : public Component {
public:
    BackgroundLight backgroundLight;
    // Designer label "HealthAmount".
    int32_t maxHelathNumber = 30;
    int32_t HealthAmount = 0;
    // The next regeneration wait; shorter once after a load.
    float healthCoolTime = 60;
    const float coolTime = 60;
    EventList<> OnMakingHealth;
    EventList<> OnGetHealth;
    EventList<> OnUpdateHealthAmount;
    // Raised every frame while the health is full.
    EventList<> OnMaxHealth;
    bool making = false;

    void StartCatHealthLogic();
    // With a saved time, the points of the time away are added; without one
    // the health is taken as it is.
    void LoadAndApply(int healthAmount, const std::string& timeString);
    void InitGameLoad(int healthAmount);
    void GameLoad(int healthAmount, const std::string& timeString);
    void UpdateHealthAmount(int amount);
    void MakeFullHealthAmount();
    bool IsCanUseHealth() const { return HealthAmount > 0; }

private:
    Sequence Tracking();
    Sequence MakeHealth();

    SequenceHandle tracking = 0;
};
