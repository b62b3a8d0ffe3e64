#include "cat/ItemPoolMaker.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/Item.h"
#include "ui/pool/Poolable.h"

// The table has room for TableSize objects; the content's default capacity
// is expected to fill it, and objects beyond it are pooled but not listed.
// The objects go into the pool last first, so that the pool hands out table
// entries from the first: items restored from a save then take the table
// order of their records, and the next save lists them in the same order.
void ItemPoolMaker::MakeObjectPool()
{
    if (!CreatePool())
        return;
    items.clear();
    std::vector<GameObject*> made;
    for (int count = 0; count < objectPoolInfo.defaultCapacity; ++count)
        made.push_back(CreatePooledItem());
    for (auto poolGo = made.rbegin(); poolGo != made.rend(); ++poolGo)
        Release(*poolGo);
    for (GameObject* poolGo : made) {
        if (static_cast<int>(items.size()) < TableSize)
            items.push_back(poolGo->GetComponent<Item>());
    }
}

void ItemPoolMaker::Release(GameObject* poolGo)
{
    if (auto* poolable = poolGo->GetComponent<Poolable>())
        poolable->ReleaseObject();
    else
        Pool->Release(poolGo);
}
