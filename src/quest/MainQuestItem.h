#pragma once

#include <memory>

#include "quest/QuestItem.h"

class MainQuestView;

// A main quest's entry: hidden until it is the first of the main list.
class MainQuestItem : public QuestItem {
public:
    // The entry is open, i.e. shown.
    bool opend = false;

    void Initialize(const std::shared_ptr<PlayerQuestState>& quest, MainQuestView* view);
    void Open();
    void Close();
    void UpdateInfo() override;
};
