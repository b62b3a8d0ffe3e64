#pragma once

#include "platform/GameObject.h"
#include "platform/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Component;

// The objects of one scene and its frame loop. A frame is Step (clocks,
// pending starts, Update, sequences, tickers such as tweens, LateUpdate),
// then the app renders, then FinishFrame (end-of-frame sequences, deferred
// destruction).
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr, std::string name = "Clone");
    // Destroys at the end of the frame.
    void Destroy(GameObject* object);
    void DestroyImmediate(GameObject* object);
    bool IsAlive(const GameObject* object) const;

    GameObject& Root() { return *root; }
    GameObject* Find(const std::string& path) const;

    // Components added between BeginAssembly and the matching EndAssembly get
    // their creation hooks together at its end, after the designer values are set.
    void BeginAssembly();
    void EndAssembly();

    // One line per required reference left unset, in the order of the
    // hierarchy: "Component.field is not set (on path)".
    std::vector<std::string> MissingReferences() const;
    // Throws MissingReferenceError naming every unset one.
    void RequireReferences() const;

    void Step(float realSeconds);
    void FinishFrame();

    SequenceRunner& Sequences() { return sequences; }

    using TickerId = unsigned long;
    // Called every frame after the sequences resume, in ascending order.
    TickerId AddTicker(std::function<void()> ticker, int order = 0);
    void RemoveTicker(TickerId id);

    size_t ComponentCount() const { return componentIndex.size(); }

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* component);
    void Unregister(Component* component);
    void AwakeComponent(Component* component);
    void StartPending();
    void ProcessDestroyQueue();
    void TearDown(GameObject* object);
    void NotifyDestroy(GameObject* object);

    struct Ticker {
        TickerId id;
        int order;
        std::function<void()> function;
    };

    // Declared first so that it outlives every component that stops its sequences.
    SequenceRunner sequences;
    std::unordered_set<const GameObject*> liveObjects;
    std::vector<Component*> updateList;
    // Set when a component leaves updateList, until the frame's end closes the gap.
    bool updateListHasGaps = false;
    std::unordered_map<Component*, size_t> componentIndex;
    std::vector<Component*> pendingAwake;
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> destroyQueue;
    std::vector<Ticker> tickers;
    TickerId lastTickerId = 0;
    int assemblyDepth = 0;
    Scene* previous = nullptr;
    std::unique_ptr<GameObject> root;
};
