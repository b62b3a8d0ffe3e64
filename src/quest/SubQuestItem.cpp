#include "quest/SubQuestItem.h"

#include "quest/SubQuestView.h"

void SubQuestItem::Initialize(const std::shared_ptr<PlayerQuestState>& quest, SubQuestView* view)
{
    Bind(quest, view);
    InitializeInfo();
}

// Unlike a later refresh, this shows no quest-complete notice: a quest that
// comes onto the board already completed was not just completed.
void SubQuestItem::InitializeInfo()
{
    UpdateText();
    UpdateGauge();
    ShowCompleted(playerQuestRef->IsCompleted);
    if (playerQuestRef->IsCompleted)
        OnClearInfoUpdated.Invoke();
}
