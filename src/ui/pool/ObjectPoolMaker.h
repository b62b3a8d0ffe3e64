#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/pool/ObjectPool.h"
#include "ui/pool/ObjectPoolInfo.h"

// Makes one pool of reusable objects at creation and fills it, so that no
// object is made during play. Users take with Pool->Get() and give back
// through the object's Poolable::ReleaseObject().
class ObjectPoolMaker : public Component {
public:
    std::unique_ptr<ObjectPool> Pool;
    ObjectPoolInfo objectPoolInfo;

    void Awake() override;
    // The cat's item pool makes its pool its own way.
    virtual void MakeObjectPool();
    GameObject* CreatePooledItem();
    void OnTakeFromPool(GameObject* poolGo);
    void OnReturnedToPool(GameObject* poolGo);
    void OnDestroyPoolObject(GameObject* poolGo);

protected:
    // Creates the empty pool wired to this maker's operations; false (with a
    // log line) when there is no template to fill it from.
    bool CreatePool();
};
