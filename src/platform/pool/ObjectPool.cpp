/*
 * Reuses scene objects through a last-in, first-out list of waiting ones. Get takes from that list
 * or creates, and Release puts back or destroys. The waiting set mirrors the list for quick
 * lookup, while members also covers objects in use, so the three must change together. Since the
 * scene can destroy objects on its own, dead pointers are swept out from time to time.
 */
#include "platform/pool/ObjectPool.h"

#include "platform/Log.h"
#include "platform/Scene.h"

#include <algorithm>
#include <stdexcept>

ObjectPool::ObjectPool(Scene& scene, Callbacks callbacks, int defaultCapacity, int maxSize, bool collectionCheck)
    : scene(scene)
    , callbacks(std::move(callbacks))
    , maxSize(std::max(1, maxSize))
    , collectionCheck(collectionCheck)
{
    // The parameter of the same name has been moved from, so this-> is needed to reach the member.
    if (!this->callbacks.onTake)
        this->callbacks.onTake = [](GameObject* object) { object->SetActive(true); };
    if (!this->callbacks.onRelease)
        this->callbacks.onRelease = [](GameObject* object) { object->SetActive(false); };
    // Holds a reference to the scene, which must therefore outlive the pool.
    if (!this->callbacks.onDestroy)
        this->callbacks.onDestroy = [&scene](GameObject* object) { scene.Destroy(object); };
    inactive.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
}

// The prefab is moved into the create callback, while parent is kept as a plain pointer and must
// stay valid as long as objects are created.
ObjectPool::ObjectPool(Scene& scene, Prefab prefab, GameObject* parent, int defaultCapacity, int maxSize)
    : ObjectPool(scene,
        Callbacks { .create = [&scene, prefab = std::move(prefab),
                                  parent] { return scene.Instantiate(prefab, parent, "Pooled"); } },
        defaultCapacity, maxSize)
{
}

GameObject* ObjectPool::Get()
{
    DropDeadObjectsNowAndThen();
    // Sweeps are rare, so dead objects at the end of the list are dropped here before one is
    // handed out.
    while (!inactive.empty() && !scene.IsAlive(inactive.back())) {
        waiting.erase(inactive.back());
        members.erase(inactive.back());
        inactive.pop_back();
    }
    GameObject* object = nullptr;
    if (inactive.empty()) {
        object = Create();
        if (!object)
            return nullptr;
    } else {
        object = inactive.back();
        inactive.pop_back();
        waiting.erase(object);
    }
    // Runs after the lists are updated, so a callback that uses the pool finds the object already
    // taken.
    callbacks.onTake(object);
    return object;
}

void ObjectPool::Release(GameObject* object)
{
    if (!object)
        return;
    // A dead waiting object's address may have been reused by the one released now.
    if (collectionCheck && waiting.contains(object))
        DropDeadObjects();
    // Still waiting after the sweep means the object is alive and really was released twice. The
    // throw comes before onRelease, so the object is left as it was.
    if (collectionCheck && waiting.contains(object)) {
        Log::Write("Trying to release an object that has already been released to the pool.");
        throw std::logic_error("Trying to release an object that has already been released to the pool.");
    }
    callbacks.onRelease(object);
    // With maxSize 2 and two objects waiting, a third is destroyed instead of kept. onRelease has
    // run by then in both cases.
    if (CountInactive() < maxSize) {
        // Adds objects made elsewhere; for the pool's own this changes nothing.
        members.insert(object);
        inactive.push_back(object);
        waiting.insert(object);
        return;
    }
    members.erase(object);
    callbacks.onDestroy(object);
}

void ObjectPool::Prefill(int count)
{
    for (int index = 0; index < count; ++index) {
        GameObject* object = Create();
        if (!object)
            return;
        // Going through Release runs onRelease and applies maxSize, so objects beyond that limit
        // are destroyed again.
        Release(object);
    }
}

void ObjectPool::Clear()
{
    // The list is moved out first so that an onDestroy callback that uses the pool can't change
    // the list being looped over.
    auto leaving = std::move(inactive);
    inactive.clear();
    waiting.clear();
    for (GameObject* object : leaving) {
        members.erase(object);
        if (scene.IsAlive(object))
            callbacks.onDestroy(object);
    }
}

void ObjectPool::DropDeadObjectsNowAndThen()
{
    // The first sweep comes at a combined size of 16; if a sweep leaves 50, the next comes at 116.
    // The added 16 keeps small pools from sweeping at every take.
    if (members.size() + inactive.size() >= 2 * sizeAfterSweep + 16)
        DropDeadObjects();
}

void ObjectPool::DropDeadObjects()
{
    // A waiting object destroyed from outside (with its parent, say) is forgotten.
    const auto dead = [this](const GameObject* object) { return !scene.IsAlive(object); };
    std::erase_if(inactive, dead);
    std::erase_if(waiting, dead);
    std::erase_if(members, dead);
    sizeAfterSweep = members.size() + inactive.size();
}

GameObject* ObjectPool::Create()
{
    GameObject* object = callbacks.create ? callbacks.create() : nullptr;
    if (!object) {
        Log::Write("object pool could not make an object");
        return nullptr;
    }
    members.insert(object);
    return object;
}

int ObjectPool::CountAll() const
{
    // Dead members may remain between sweeps, so the living are counted one by one, at a cost that
    // grows with the pool.
    return static_cast<int>(std::count_if(members.begin(), members.end(),
        [this](const GameObject* object) { return scene.IsAlive(object); }));
}
