#pragma once

#include <memory>
#include <vector>

#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class QuestHub;
class QuestItem;

// One list of the quest board: its entries under container, made from the
// entry template, and a placeholder line shown while the list is empty.
class QuestView : public Component {
public:
    QuestHub* questHub = nullptr;
    GameObject* container = nullptr;
    Prefab QuestItemTemplate;
    // In creation order.
    std::vector<QuestItem*> questItems;
    GameObject* waitItemTemplate = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    virtual void DeleteQuest() { }
    virtual void CreateQuest(const std::shared_ptr<PlayerQuestState>&) { }
    virtual void HideNewTag() { }
    virtual void DeleteQuest(QuestItem*) { }

    int GetItemCount() const;
    bool ContainsClearable() const;
    bool ContainsNew() const;
    void CreateWaitItem();
    void HideWaitItem();
    void UpdateQuestItem(const std::shared_ptr<PlayerQuestState>& quest);

protected:
    // Makes the entry under container and lets the hub's red dot follow it.
    template <typename Item>
    Item* MakeEntry()
    {
        auto* item = InstantiateEntry()->GetComponent<Item>();
        if (item)
            Adopt(item);
        return item;
    }
    // Claims the entry's quest, then takes the entry off the board.
    void ClaimAndRemove(QuestItem* item);

private:
    GameObject* InstantiateEntry();
    void Adopt(QuestItem* item);
};
