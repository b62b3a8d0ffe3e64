#pragma once

#include "platform/GameObject.h"

#include <functional>
#include <unordered_set>
#include <vector>

class Scene;

// A pool of reusable scene objects. Get gives the inactive object returned
// last (or makes a new one) and activates it; Release deactivates an object
// and keeps it while fewer than maxSize objects wait, and destroys it
// otherwise. Releasing an object that already waits is an error: it is
// logged and thrown as std::logic_error.
class ObjectPool {
public:
    struct Callbacks {
        std::function<GameObject*()> create {};
        std::function<void(GameObject*)> onTake {};
        std::function<void(GameObject*)> onRelease {};
        std::function<void(GameObject*)> onDestroy {};
    };

    // Objects are made by the callbacks; missing take, release and destroy
    // callbacks default to activate, deactivate and destroy at the end of the frame.
    ObjectPool(Scene& scene, Callbacks callbacks, int defaultCapacity, int maxSize, bool collectionCheck = true);
    // Objects are instances of the template under parent (the scene root when null).
    ObjectPool(Scene& scene, Prefab prefab, GameObject* parent, int defaultCapacity, int maxSize);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    GameObject* Get();
    void Release(GameObject* object);
    // Makes count objects and puts each into the pool at once, inactive.
    void Prefill(int count);
    // Destroys every waiting object.
    void Clear();

    int CountInactive() const { return static_cast<int>(inactive.size()); }
    // Every living object of this pool, taken or waiting.
    int CountAll() const;
    int CountActive() const { return CountAll() - CountInactive(); }
    int MaxSize() const { return maxSize; }

private:
    // Forgets objects destroyed from outside. Sweeping every list at each take
    // made taking n objects cost n squared, so the lists are swept only once
    // they have doubled since the last sweep, and the waiting object about to
    // be given is checked on its own.
    void DropDeadObjectsNowAndThen();
    void DropDeadObjects();
    GameObject* Create();

    Scene& scene;
    Callbacks callbacks;
    int maxSize = 10000;
    bool collectionCheck = true;
    // Objects made by the pool, and objects made elsewhere once released into it.
    std::unordered_set<const GameObject*> members;
    std::vector<GameObject*> inactive;
    // The objects of inactive, for the release check without a linear search.
    std::unordered_set<const GameObject*> waiting;
    size_t sizeAfterSweep = 0;
};
