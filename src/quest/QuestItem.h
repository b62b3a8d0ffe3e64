#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/QuestSet.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class Image;
class QuestView;
class Text;
class UI_RewardItem;

// One entry of the quest board: icon, task, progress bar and amount, reward
// slots (the last one always shows the experience), the complete button
// shown while the quest is completed, and the new-quest tag.
class QuestItem : public Component {
public:
    Image* processBarImg = nullptr;
    Image* iconImg = nullptr;
    Text* behaviourText = nullptr;
    Text* amountText = nullptr;
    Button* button = nullptr;
    GameObject* buttonGO = nullptr;
    GameObject* newGO = nullptr;
    // Side of the icon's box.
    float spec = 170;
    std::vector<UI_RewardItem*> ui_rewardItems;
    QuestView* questView = nullptr;
    int32_t requiredAmount = 0;
    std::shared_ptr<PlayerQuestState> playerQuestRef;
    // Raised after every refresh; the hub's red dot listens.
    EventList<> OnClearInfoUpdated;
    // Completed and claimable.
    bool clearable = false;
    bool isNew = false;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    virtual void UpdateInfo();
    virtual void ResizeImage(const std::string& sprite);

    void CompleteQuest();
    void QuestCompleteAction();
    void InitializeText(const Quest& quest);
    std::string SelectText(QuestBehavior behavior, const std::string& itemName) const;
    void SelectImage(const Quest& quest);
    void SetNewTag(bool shown);
    void HideNewTag();
    void SetRequiredAmount(int amount);
    void UpdateText();
    void UpdateGauge();
    void SetRewardsItem(const std::vector<Reward_Item>& rewards, int exp);
    void HideRewardItems();
    void CompleteButtonActive();
    void CompleteButtonDeActive();
    const std::shared_ptr<PlayerQuestState>& GetQuestRef() const { return playerQuestRef; }
    // The owning list hands the hub's red dot to every entry it makes.
    void SubscribeRedDot(std::function<void()> listener);

protected:
    // The steps every entry takes when its quest comes onto the board.
    void Bind(const std::shared_ptr<PlayerQuestState>& quest, QuestView* view);
    void ShowCompleted(bool completed);

private:
    Subscription clickListener;
    Subscription redDotListener;
};
