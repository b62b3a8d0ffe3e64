#pragma once

#include <memory>
#include <vector>

#include "quest/QuestView.h"

// The sub quests, all shown at once in a scrolled list.
class SubQuestView : public QuestView {
public:
    void CreateQuest(const std::shared_ptr<PlayerQuestState>& quest) override;
    void AddQuests(const std::vector<std::shared_ptr<PlayerQuestState>>& quests);
    void DeleteQuest(QuestItem* item) override;
    void HideNewTag() override;
};
