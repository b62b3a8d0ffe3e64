/*
 * Gives a quest entry an open state: it starts closed, and refreshes are dropped until Open shows
 * it and brings it up to date.
 */
#include "quest/MainQuestItem.h"

#include "platform/GameObject.h"
#include "quest/MainQuestView.h"

void MainQuestItem::Initialize(const std::shared_ptr<PlayerQuestState>& quest, MainQuestView* view)
{
    Bind(quest, view);
    Close();
}

void MainQuestItem::Open()
{
    gameObject->SetActive(true);
    // Set before UpdateInfo, which would otherwise return at once.
    opend = true;
    UpdateInfo();
}

void MainQuestItem::Close()
{
    gameObject->SetActive(false);
    opend = false;
}

// A hidden entry waits until it is opened.
void MainQuestItem::UpdateInfo()
{
    if (!opend)
        return;
    QuestItem::UpdateInfo();
}
