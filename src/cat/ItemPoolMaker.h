#pragma once

#include <vector>

#include "ui/pool/ObjectPoolMaker.h"

class Item;

// The pool of the cat's dropped items. Every object it will ever use is made
// up front and listed in items, in creation order; the save walks this table.
class ItemPoolMaker : public ObjectPoolMaker {
public:
    static constexpr int TableSize = 50;

    std::vector<Item*> items;

    void MakeObjectPool() override;

private:
    void Release(GameObject* poolGo);
};
