/*
 * Builds the pool at creation, then makes the starting objects and releases them into it, so they
 * wait there inactive. The pool calls back into this maker to create, show, hide and destroy
 * objects.
 */
#include "ui/pool/ObjectPoolMaker.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/pool/Poolable.h"

void ObjectPoolMaker::Awake()
{
    MakeObjectPool();
}

void ObjectPoolMaker::MakeObjectPool()
{
    // The pool must exist before the first object, since CreatePooledItem stores its address in
    // the object.
    if (!CreatePool())
        return;
    for (int made = 0; made < objectPoolInfo.defaultCapacity; ++made) {
        GameObject* poolGo = CreatePooledItem();
        // Releasing goes through the component where there is one, so an override of ReleaseObject
        // runs here as well; a plain object goes straight to the pool.
        if (auto* poolable = poolGo->GetComponent<Poolable>())
            poolable->ReleaseObject();
        else
            Pool->Release(poolGo);
    }
}

bool ObjectPoolMaker::CreatePool()
{
    if (!objectPoolInfo.objectTemplate) {
        Log::Write("ObjectPoolMaker: " + gameObject->name + " has no template, no pool made");
        return false;
    }
    // The callbacks hold this maker's pointer, so the pool must not be used after the maker is
    // gone.
    ObjectPool::Callbacks callbacks {
        .create = [this] { return CreatePooledItem(); },
        .onTake = [this](GameObject* poolGo) { OnTakeFromPool(poolGo); },
        .onRelease = [this](GameObject* poolGo) { OnReturnedToPool(poolGo); },
        .onDestroy = [this](GameObject* poolGo) { OnDestroyPoolObject(poolGo); },
    };
    Pool = std::make_unique<ObjectPool>(scene(), std::move(callbacks), objectPoolInfo.defaultCapacity,
        objectPoolInfo.maxPoolSize, true);
    return true;
}

GameObject* ObjectPoolMaker::CreatePooledItem()
{
    GameObject* poolGo = scene().Instantiate(objectPoolInfo.objectTemplate, objectPoolInfo.parent,
        gameObject->name + " item");
    auto* poolable = poolGo->GetComponent<Poolable>();
    if (!poolable) {
        Log::Write("ObjectPoolMaker: the template of " + gameObject->name + " has no poolable component");
        return poolGo;
    }
    // ReleaseObject needs this pointer to find its way back. It does not own the pool; the maker
    // does.
    poolable->Pool = Pool.get();
    return poolGo;
}

void ObjectPoolMaker::OnTakeFromPool(GameObject* poolGo)
{
    poolGo->SetActive(true);
}

void ObjectPoolMaker::OnReturnedToPool(GameObject* poolGo)
{
    poolGo->SetActive(false);
}

void ObjectPoolMaker::OnDestroyPoolObject(GameObject* poolGo)
{
    scene().Destroy(poolGo);
}
