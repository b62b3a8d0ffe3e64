#pragma once

#include <memory>
#include <string>

#include "content/QuestSet.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class MainQuestView;
class PlayerQuestTracker;
class QuestPopupButton;
class QuestRewardEffect;
class SubQuestView;
class Text;

// The quest board's centre: it follows the tracker's three event lists, keeps
// the two lists and the title in step, pays claimed quests and switches the
// red dot on the board's menu button. It never changes progress itself.
class QuestHub : public Component {
public:
    QuestPopupButton* questShowBtn = nullptr;
    MainQuestView* mainQuestView = nullptr;
    SubQuestView* subQuestView = nullptr;
    PlayerQuestTracker* playerQuestTracker = nullptr;
    // The set title.
    Text* questNameText = nullptr;
    // The reward fly-in; without one a claim still pays, only nothing flies.
    QuestRewardEffect* rewardEffect = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void LoadQuestItem();
    void AddQuestItem();
    void UpdateView();
    void ProcessCompleted(const std::shared_ptr<PlayerQuestState>& quest);
    void AcceptReward(const Quest& quest);
    void UpdateRedDot();
    bool CheckClearInfoForMainAndSub() const;
    bool CheckNewInfoForMainAndSub() const;
    bool CheckClearAllQuest();
    void CheckNewQuset();
    void RedDotAlarmOn();
    void RedDotAlarmOff();
    void SetQuestTitle(const std::string& title);

private:
    void CreateEntries();

    Subscription loadedListener;
    Subscription addedListener;
    Subscription updatedListener;
};
