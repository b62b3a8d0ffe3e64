#pragma once

#include <memory>

#include "quest/QuestItem.h"

class SubQuestView;

// A sub quest's entry: shown, and refreshed, from its creation on.
class SubQuestItem : public QuestItem {
public:
    void Initialize(const std::shared_ptr<PlayerQuestState>& quest, SubQuestView* view);
    void InitializeInfo();
};
