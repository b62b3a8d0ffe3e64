#pragma once

#include <memory>
#include <vector>

#include "quest/QuestView.h"

// The main quests, shown one at a time: the first unclaimed one.
class MainQuestView : public QuestView {
public:
    void CreateQuest(const std::shared_ptr<PlayerQuestState>& quest) override;
    void AddQuests(const std::vector<std::shared_ptr<PlayerQuestState>>& quests);
    void ShowFirstQuest();
    void DeleteQuest(QuestItem* item) override;
    void HideNewTag() override;
};
