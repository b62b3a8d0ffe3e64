#pragma once

#include "platform/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class Component;
class Scene;
class GameObject;

// A template for Instantiate: fills a freshly made object with children and
// components. The new components get their creation hook once it returns.
using Prefab = std::function<void(GameObject&)>;

struct Transform {
    Vector3 localPosition;
    // Degrees. A turn of 180 about y mirrors sprites horizontally; z tilts them.
    Vector3 localEulerAngles;
    Vector3 localScale { 1, 1, 1 };
};

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Transform transform;
    // Render layer index (see RenderLayers); cameras cull by it.
    int layer = 0;

    Scene& scene() const { return *owner; }
    GameObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject* CreateChild(std::string childName);
    // Moves this object under another parent, keeping its local values.
    void SetParent(GameObject* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a slash-separated path of names ("Panel/Close").
    GameObject* Find(const std::string& path) const;
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 LossyScale() const;
    // True when the object is mirrored by an odd number of 180° y turns.
    bool IsMirrored() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* own = GetComponent<T>())
            return own;
        for (const auto& child : children) {
            if (auto* match = child->GetComponentInChildren<T>(includeInactive))
                return match;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const auto& child : children)
            child->CollectInChildren<T>(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool nowActive);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    Scene* owner;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool destroyPending = false;
};
