#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"
#include "state/OnboardProgress.h"

class Inventory;
class PlayerResource;
class CraftTracker;
class CraftUnlocks;
class PlayerQuestTracker;
class QuestProgressSink;
class Cat;
class Girl;

// The two tutorial milestones that go to the analytics service. The analytics
// sender implements this; without one (tests) the milestones are only flags.
class TutorialMilestoneSink {
public:
    virtual ~TutorialMilestoneSink() = default;
    virtual void TrackCompleteTutorial1() = 0;
    virtual void TrackCompleteTutorial3() = 0;
};

// The hub of the player's progress: level and experience, the tutorial flags,
// the ingredient pool stage and the decorations standing in the house, with
// references to the inventory, the balance, the workbenches and the quests.
class Player : public Component, public OnboardProgress {
public:
    static Player* Instance;

    Inventory* inventory = nullptr;
    PlayerResource* playerResource = nullptr;
    CraftTracker* craftTracker = nullptr;
    PlayerQuestTracker* playerQuestTracker = nullptr;
    // The craft tracker and the quest tracker again, as the player's own parts
    // reach them: the rewards unlock recipes and workbenches, the inventory and
    // the dropped items report quest progress. Both stand above the player.
    CraftUnlocks* craftUnlocks = nullptr;
    QuestProgressSink* questProgress = nullptr;
    // Toggled by a debug button; nothing else reads it.
    bool electricDrillUse = false;
    // The save cycle replaces this list with the loaded one and copies it back at save.
    std::vector<PlayerDeco> playerFurnitures;
    ::Cat* Cat = nullptr;
    Girl* girl = nullptr;
    // Designer label "Player Level": the scene gives the starting value.
    int32_t level = 1;
    // Experience gathered within the current level.
    int32_t exp = 0;
    // Set when the story dialogue has run out of lines; not saved.
    bool Prologue = false;
    EventList<> OnExpChanged;
    EventList<> OnLevelUp;
    EventList<> OnChangeItemPoolStage;
    bool onboard1 = false;
    bool onboard2 = false;
    bool onboard3 = false;
    ItemPoolStage itemPoolStage = ItemPoolStage::Wood;
    TutorialMilestoneSink* analytics = nullptr;

    Player();
    ~Player() override;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void UpdateExp(int amount);
    void CheckCanLevelUp();
    void LevelUp();
    void LoadAndApply(const PlayerInfo& info);
    // Level, experience, the tutorial flags and the pool stage (the balances
    // belong to PlayerResource), and the decorations.
    void Capture(PlayerInfo& info, std::vector<PlayerDeco>& decos) const;
    void Restore(const PlayerInfo& info, const std::vector<PlayerDeco>& decos);

    void SaveOnBoard1();
    void SaveOnBoard2();
    void SaveOnBoard3();
    OnboardFlags ReadOnboardFlags() const override;

    int AddDeco(Vector3 position, ItemType type);
    int AddConstDeco(Vector3 position, ItemType type, int id);
    void RemoveDeco(int id);

private:
    bool HasDeco(int id) const;
    int FreeDecoId() const;

    Subscription levelUpCheck;
};
