/*
 * Takes components from registration to destruction through one frame loop. Register gives a
 * component a slot in updateList and wakes it at once or, during assembly, when the outermost
 * EndAssembly runs. Step starts woken, active components before updating them, and FinishFrame
 * tears down the queued objects. Hooks may create or destroy objects midway, so stored pointers
 * are looked up in componentIndex or liveObjects before use, and a removed component leaves a null
 * slot until the frame ends.
 */
#include "platform/Scene.h"

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"

#include <algorithm>

namespace {

Scene* currentScene = nullptr;

void CollectMissing(const GameObject& object, std::vector<std::string>& lines)
{
    for (const auto& component : object.Components()) {
        ReferenceCheck check;
        component->RequiredReferences(check);
        for (const std::string& name : check.Missing())
            lines.push_back(name + " is not set (on " + object.Path() + ")");
    }
    for (const auto& child : object.Children())
        CollectMissing(*child, lines);
}

}

Scene::Scene()
{
    // Scenes nest like a stack: each puts back the one before it when destroyed, so they must go
    // in reverse order of creation.
    previous = currentScene;
    currentScene = this;
    Time::Reset();
    root = std::make_unique<GameObject>(*this, "");
}

Scene::~Scene()
{
    // Freed by hand while the other members still exist and this scene is still Current, since
    // components being destroyed can reach both.
    root.reset();
    currentScene = previous;
}

Scene* Scene::Current()
{
    return currentScene;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent)
{
    GameObject* target = parent ? parent : root.get();
    return target->CreateChild(std::move(name));
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent, std::string name)
{
    BeginAssembly();
    GameObject* object = CreateObject(std::move(name), parent);
    prefab(*object);
    EndAssembly();
    return object;
}

void Scene::Destroy(GameObject* object)
{
    // IsAlive must come before the read of destroyPending: it looks up the address without reading
    // the object, which may be gone already.
    if (!object || !IsAlive(object) || object->destroyPending)
        return;
    object->destroyPending = true;
    destroyQueue.push_back(object);
}

void Scene::DestroyImmediate(GameObject* object)
{
    if (!object || !IsAlive(object) || object == root.get())
        return;
    TearDown(object);
}

bool Scene::IsAlive(const GameObject* object) const
{
    return liveObjects.contains(object);
}

GameObject* Scene::Find(const std::string& path) const
{
    return root->Find(path);
}

void Scene::BeginAssembly()
{
    ++assemblyDepth;
}

void Scene::EndAssembly()
{
    if (assemblyDepth == 0) {
        Log::Write("EndAssembly without BeginAssembly");
        return;
    }
    // Only the outermost call goes on: an Instantiate inside an open assembly takes the depth from
    // 2 to 1 and leaves its hooks waiting.
    if (--assemblyDepth > 0)
        return;
    // The list is emptied before any hook runs, because an Awake may open an assembly of its own
    // and add to it.
    auto waiting = std::move(pendingAwake);
    pendingAwake.clear();
    for (Component* component : waiting) {
        if (componentIndex.contains(component))
            AwakeComponent(component);
    }
}

std::vector<std::string> Scene::MissingReferences() const
{
    std::vector<std::string> lines;
    CollectMissing(*root, lines);
    return lines;
}

void Scene::RequireReferences() const
{
    std::vector<std::string> lines = MissingReferences();
    if (lines.empty())
        return;
    std::string message = lines.front();
    for (size_t index = 1; index < lines.size(); ++index)
        message += "\n" + lines[index];
    throw MissingReferenceError(message);
}

void Scene::Step(float realSeconds)
{
    Time::Advance(realSeconds);
    StartPending();
    // Indexed rather than iterated, as Update may append components and move the storage. This
    // loop reaches the new ones but skips them, since started stays false until a later Step.
    for (size_t index = 0; index < updateList.size(); ++index) {
        Component* component = updateList[index];
        if (component && component->started && component->IsActiveAndEnabled())
            component->Update();
    }
    sequences.ResumeFrameWaits();
    // Runs over a copy so that tickers can add or remove tickers; one removed by an earlier ticker
    // still runs this frame, and an added one waits for the next.
    auto running = tickers;
    for (const auto& ticker : running)
        ticker.function();
    for (size_t index = 0; index < updateList.size(); ++index) {
        Component* component = updateList[index];
        if (component && component->started && component->IsActiveAndEnabled())
            component->LateUpdate();
    }
}

void Scene::FinishFrame()
{
    sequences.ResumeEndOfFrameWaits();
    ProcessDestroyQueue();
    // Closing the gaps renumbers every component, which a frame without a
    // destroyed one need not pay for.
    if (!updateListHasGaps)
        return;
    std::erase(updateList, nullptr);
    // When A, null, C closes up, C moves from slot 2 to 1; a stale index could make Unregister
    // clear the wrong slot.
    for (size_t index = 0; index < updateList.size(); ++index)
        componentIndex[updateList[index]] = index;
    updateListHasGaps = false;
}

Scene::TickerId Scene::AddTicker(std::function<void()> ticker, int order)
{
    Ticker entry { ++lastTickerId, order, std::move(ticker) };
    // Equal orders keep the order they were added in: into 0, 0, 5 a new 0 goes third.
    auto place = std::upper_bound(tickers.begin(), tickers.end(), order,
        [](int value, const Ticker& other) { return value < other.order; });
    tickers.insert(place, std::move(entry));
    return lastTickerId;
}

void Scene::RemoveTicker(TickerId id)
{
    std::erase_if(tickers, [id](const Ticker& ticker) { return ticker.id == id; });
}

void Scene::Register(Component* component)
{
    componentIndex[component] = updateList.size();
    updateList.push_back(component);
    pendingStart.push_back(component);
    if (assemblyDepth > 0) {
        pendingAwake.push_back(component);
        return;
    }
    AwakeComponent(component);
}

void Scene::Unregister(Component* component)
{
    auto found = componentIndex.find(component);
    if (found == componentIndex.end())
        return;
    updateList[found->second] = nullptr;
    updateListHasGaps = true;
    componentIndex.erase(found);
}

void Scene::AwakeComponent(Component* component)
{
    if (component->awoken)
        return;
    component->awoken = true;
    component->Awake();
    // Awake may have destroyed the component, so the index lookup must come before any read of it.
    if (componentIndex.contains(component) && component->IsActiveAndEnabled() && !component->enableNotified) {
        component->enableNotified = true;
        component->OnEnable();
    }
}

// One pass splits the waiting components into those that start now and those
// that wait on; a search of the ready list for each waiting one made a load
// that makes a hundred thousand objects take minutes. Entries of components
// destroyed meanwhile are dropped here rather than searched for when they go.
void Scene::StartPending()
{
    std::vector<Component*> ready;
    std::vector<Component*> waiting;
    for (Component* component : pendingStart) {
        if (!componentIndex.contains(component) || component->started)
            continue;
        if (component->awoken && component->IsActiveAndEnabled())
            ready.push_back(component);
        else
            waiting.push_back(component);
    }
    // Replaced before any Start runs, so components registered by a Start are kept for the next
    // Step instead of being overwritten.
    pendingStart = std::move(waiting);
    if (ready.empty())
        return;
    std::stable_sort(ready.begin(), ready.end(),
        [](const Component* left, const Component* right) { return left->startOrder < right->startOrder; });
    for (Component* component : ready) {
        // An earlier Start may have destroyed or deactivated this one.
        if (!componentIndex.contains(component) || component->started)
            continue;
        if (!component->IsActiveAndEnabled()) {
            pendingStart.push_back(component);
            continue;
        }
        component->started = true;
        component->Start();
    }
}

void Scene::ProcessDestroyQueue()
{
    // OnDestroy hooks may queue more objects; looping until the queue is empty removes them in the
    // same frame. An object already gone with its parent fails IsAlive.
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (GameObject* object : queue) {
            if (IsAlive(object))
                TearDown(object);
        }
    }
}

void Scene::TearDown(GameObject* object)
{
    // The hooks run before the object is detached, and one of them may already have torn it down,
    // hence the second IsAlive test below.
    if (object->ActiveInHierarchy())
        object->NotifyActivation(false);
    NotifyDestroy(object);
    if (!IsAlive(object))
        return;
    GameObject* parent = object->Parent();
    // The returned unique_ptr is dropped here, which frees the object. The root has no parent and
    // stays owned by the scene.
    if (parent)
        parent->DetachChild(object);
}

void Scene::NotifyDestroy(GameObject* object)
{
    for (const auto& component : object->Components())
        component->OnDestroy();
    for (const auto& child : object->Children())
        NotifyDestroy(child.get());
}
