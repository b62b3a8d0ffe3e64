#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>

GameObject::GameObject(Scene& scene, std::string name)
    : name(std::move(name))
    , owner(&scene)
{
    owner->liveObjects.insert(this);
}

GameObject::~GameObject()
{
    children.clear();
    // Components go in reverse order of addition, like members of a class.
    while (!components.empty()) {
        auto component = std::move(components.back());
        components.pop_back();
        component.reset();
    }
    owner->liveObjects.erase(this);
}

GameObject* GameObject::CreateChild(std::string childName)
{
    auto child = std::make_unique<GameObject>(*owner, std::move(childName));
    child->parent = this;
    child->layer = layer;
    GameObject* raw = child.get();
    children.push_back(std::move(child));
    return raw;
}

void GameObject::SetParent(GameObject* newParent)
{
    if (!newParent)
        newParent = &owner->Root();
    if (newParent == parent || !parent)
        return;
    bool wasActive = ActiveInHierarchy();
    auto self = parent->DetachChild(this);
    parent = newParent;
    newParent->children.push_back(std::move(self));
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        NotifyActivation(nowActive);
}

int GameObject::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    for (size_t index = 0; index < siblings.size(); ++index) {
        if (siblings[index].get() == this)
            return static_cast<int>(index);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    auto self = parent->DetachChild(this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

GameObject* GameObject::Find(const std::string& path) const
{
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name != head)
            continue;
        if (slash == std::string::npos)
            return child.get();
        if (GameObject* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::string GameObject::Path() const
{
    if (!parent || !parent->parent)
        return name;
    return parent->Path() + "/" + name;
}

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* object = this; object; object = object->parent) {
        if (!object->activeSelf)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (activeSelf == active)
        return;
    bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        NotifyActivation(nowActive);
}

void GameObject::NotifyActivation(bool nowActive)
{
    for (size_t index = 0; index < components.size(); ++index) {
        Component* component = components[index].get();
        if (!component->awoken)
            continue;
        if (!nowActive) {
            // Deactivating an object ends the sequences of its components.
            component->StopAllSequences();
            if (component->enabled && component->enableNotified) {
                component->enableNotified = false;
                component->OnDisable();
            }
        } else if (component->enabled && !component->enableNotified) {
            component->enableNotified = true;
            component->OnEnable();
        }
    }
    for (size_t index = 0; index < children.size(); ++index) {
        GameObject* child = children[index].get();
        if (child->activeSelf)
            child->NotifyActivation(nowActive);
    }
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child)
{
    auto found = std::find_if(children.begin(), children.end(),
        [child](const auto& entry) { return entry.get() == child; });
    if (found == children.end())
        return nullptr;
    auto detached = std::move(*found);
    children.erase(found);
    return detached;
}

Vector3 GameObject::Position() const
{
    if (!parent)
        return transform.localPosition;
    Vector3 base = parent->Position();
    Vector3 scale = parent->LossyScale();
    float mirror = parent->IsMirrored() ? -1.0f : 1.0f;
    return { base.x + transform.localPosition.x * scale.x * mirror, base.y + transform.localPosition.y * scale.y,
        base.z + transform.localPosition.z * scale.z };
}

void GameObject::SetPosition(Vector3 world)
{
    if (!parent) {
        transform.localPosition = world;
        return;
    }
    Vector3 base = parent->Position();
    Vector3 scale = parent->LossyScale();
    float mirror = parent->IsMirrored() ? -1.0f : 1.0f;
    auto divide = [](float value, float by) { return by == 0 ? 0.0f : value / by; };
    transform.localPosition = { divide(world.x - base.x, scale.x * mirror), divide(world.y - base.y, scale.y),
        divide(world.z - base.z, scale.z) };
}

Vector3 GameObject::LossyScale() const
{
    Vector3 scale = transform.localScale;
    for (const GameObject* object = parent; object; object = object->parent) {
        scale.x *= object->transform.localScale.x;
        scale.y *= object->transform.localScale.y;
        scale.z *= object->transform.localScale.z;
    }
    return scale;
}

bool GameObject::IsMirrored() const
{
    bool mirrored = false;
    for (const GameObject* object = this; object; object = object->parent) {
        float turn = std::fmod(std::fabs(object->transform.localEulerAngles.y), 360.0f);
        if (std::fabs(turn - 180.0f) < 1.0f)
            mirrored = !mirrored;
    }
    return mirrored;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->gameObject = this;
    components.push_back(std::move(component));
    owner->Register(raw);
}
