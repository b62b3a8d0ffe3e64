/*
 * Shows one quest as an entry of the board and starts its claim when the complete button is
 * pressed. Bind stores the quest and fills the parts that stay fixed; UpdateInfo redraws amount,
 * bar and button from the quest's state and then notifies the red dot listener. CompleteQuest
 * hands over a delivery, starts the reward effect and leaves the rest to the view. The state is
 * shared, not copied: the entry reads the progress from it and writes back just the new mark.
 */
#include "quest/QuestItem.h"

#include <algorithm>
#include <string>

#include "content/QuestTextTable.h"
#include "content/UIImageTableSO.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ItemLibrary.h"
#include "player/UI_RewardItem.h"
#include "quest/QuestClaim.h"
#include "quest/QuestHub.h"
#include "quest/QuestRewardEffect.h"
#include "quest/QuestView.h"
#include "ui/UIManager.h"
#include "ui/views/PictureFitting.h"

namespace {

constexpr Color CompletedAmount { 0, 0, 0, 255 };
constexpr Color OpenAmount { 206, 52, 44, 255 };

// For 3 and 10 this gives "3 / 10" followed by the tail.
std::string AmountOf(int current, int required, const char* tail)
{
    return std::to_string(current) + " / " + std::to_string(required) + tail;
}

} // namespace

void QuestItem::Awake()
{
    clickListener = button->onClick.AddListener([this] { CompleteQuest(); });
}

void QuestItem::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("QuestItem.processBarImg", processBarImg);
    check.Require("QuestItem.iconImg", iconImg);
    check.Require("QuestItem.behaviourText", behaviourText);
    check.Require("QuestItem.amountText", amountText);
    check.Require("QuestItem.button", button);
    check.Require("QuestItem.buttonGO", buttonGO);
    check.Require("QuestItem.newGO", newGO);
}

// One subscription is held, so a later call replaces the earlier listener.
void QuestItem::SubscribeRedDot(std::function<void()> listener)
{
    redDotListener = OnClearInfoUpdated.AddListener(std::move(listener));
}

// Needs a quest with its questSO set, as both are used unchecked. The required amount is stored
// before InitializeText prints it. The bar and the complete button are not touched here; they
// follow with UpdateInfo.
void QuestItem::Bind(const std::shared_ptr<PlayerQuestState>& quest, QuestView* view)
{
    playerQuestRef = quest;
    questView = view;
    SetRequiredAmount(quest->questSO->required);
    SetNewTag(quest->newQuest);
    SetRewardsItem(quest->questSO->questReward_Items, quest->questSO->exp);
    SelectImage(*quest->questSO);
    InitializeText(*quest->questSO);
}

void QuestItem::UpdateInfo()
{
    UpdateText();
    UpdateGauge();
    ShowCompleted(playerQuestRef->IsCompleted);
    // Runs at each update of a completed quest, not just at the moment of completion. Without a
    // UIManager the entry still updates.
    if (playerQuestRef->IsCompleted && UIManager::Instance)
        UIManager::Instance->ShowQuestAlarmPopup();
    // Invoked last, so a listener that asks about claimable quests meets the value ShowCompleted
    // has just set.
    OnClearInfoUpdated.Invoke();
}

void QuestItem::ShowCompleted(bool completed)
{
    amountText->color = completed ? CompletedAmount : OpenAmount;
    // Kept in step with the button, because CompleteQuest checks this flag and not the quest's own
    // state.
    clearable = completed;
    if (completed)
        CompleteButtonActive();
    else
        CompleteButtonDeActive();
}

void QuestItem::ResizeImage(const std::string& sprite)
{
    FitPictureInBox(*iconImg, sprite, spec);
}

// The complete button: hand a delivery over, let the rewards fly, then the
// list claims the quest and takes the entry away.
void QuestItem::CompleteQuest()
{
    if (!clearable || !playerQuestRef) {
        Log::Write("QuestItem: the quest is not completed");
        return;
    }
    // The entry stays until the end of the frame; a second press must not pay again.
    clearable = false;
    CompleteButtonDeActive();
    // Runs before the rewards are paid, so the delivered items leave the inventory first. For
    // other behaviours it does nothing.
    QuestCompleteAction();
    QuestRewardEffect* effect = questView->questHub->rewardEffect;
    if (effect)
        effect->ShowRewardEffect(ui_rewardItems);
    // The last step, because the view takes this entry away.
    questView->DeleteQuest(this);
}

void QuestItem::QuestCompleteAction()
{
    QuestClaim::QuestCompleteAction(*playerQuestRef);
}

void QuestItem::InitializeText(const Quest& quest)
{
    std::string itemName = quest.targetSO ? quest.targetSO->itemName : std::string();
    behaviourText->text = SelectText(quest.behavior, itemName);
    amountText->text = AmountOf(playerQuestRef->currentAmount, requiredAmount, "");
}

std::string QuestItem::SelectText(QuestBehavior behavior, const std::string& itemName) const
{
    ItemLibrary* library = ItemLibrary::Instance;
    // A missing library or table gives an empty verb, and the entry is still built.
    std::string verb = library && library->questTextTable ? library->questTextTable->GetString(behavior) : "";
    // A cleaning quest is named by its verb alone; the others add the target item's name.
    if (behavior == QuestBehavior::Clean)
        return verb;
    return verb + " " + itemName;
}

void QuestItem::SelectImage(const Quest& quest)
{
    ItemLibrary* library = ItemLibrary::Instance;
    // Cleaning has one picture for all its quests, taken from the image table; the other
    // behaviours show their target item.
    if (quest.behavior == QuestBehavior::Clean) {
        ResizeImage(library && library->ui_ImageTable ? library->ui_ImageTable->CleanSprite : "");
        return;
    }
    ResizeImage(quest.targetSO ? quest.targetSO->sprite : "");
}

void QuestItem::SetNewTag(bool shown)
{
    // The flag and the visible tag change together here, so set them through this method.
    isNew = shown;
    newGO->SetActive(shown);
}

// The player has seen the quest: it stays not new across a save.
void QuestItem::HideNewTag()
{
    SetNewTag(false);
    if (playerQuestRef)
        playerQuestRef->newQuest = false;
}

void QuestItem::SetRequiredAmount(int amount)
{
    requiredAmount = amount;
}

void QuestItem::UpdateText()
{
    amountText->text = AmountOf(playerQuestRef->currentAmount, requiredAmount, " ");
}

// Progress may run past the required amount; the bar stops full.
void QuestItem::UpdateGauge()
{
    // The cast comes before the division; in whole numbers 3 of 10 would give 0 instead of 0.3. A
    // required amount of zero shows a full bar and avoids dividing by zero.
    float fill = requiredAmount > 0 ? static_cast<float>(playerQuestRef->currentAmount) / requiredAmount : 1;
    processBarImg->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// With as many item rewards as slots, the last item gives its slot to the
// experience; it is paid all the same.
void QuestItem::SetRewardsItem(const std::vector<Reward_Item>& rewards, int exp)
{
    // Clears what an earlier Bind may have left. With three slots and one reward, the first slot
    // shows the item, the second stays hidden and the third shows the experience.
    HideRewardItems();
    if (ui_rewardItems.empty())
        return;
    size_t shown = std::min(rewards.size(), ui_rewardItems.size());
    for (size_t index = 0; index < shown; ++index)
        ui_rewardItems[index]->Initialize(rewards[index].itemSO, rewards[index].amount);
    ui_rewardItems.back()->InitializeExpReward(exp);
}

void QuestItem::HideRewardItems()
{
    for (UI_RewardItem* slot : ui_rewardItems)
        slot->Hide();
}

// Changes the look alone; whether a press counts is decided by clearable.
void QuestItem::CompleteButtonActive()
{
    buttonGO->SetActive(true);
}

// Hiding the button uncovers the grey plate beneath it, which is always there.
void QuestItem::CompleteButtonDeActive()
{
    buttonGO->SetActive(false);
}
