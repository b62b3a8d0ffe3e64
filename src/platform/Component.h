#pragma once

#include "platform/PointerEventData.h"
#include "platform/Sequence.h"

class GameObject;
class ReferenceCheck;
class Scene;
struct Transform;

// Behaviour attached to a GameObject. The object owns it; references to other
// components are plain pointers set when the scene is assembled.
class Component {
public:
    virtual ~Component();

    // Creation hook: runs once, after the assembly that created the object has
    // set the designer values, whether the object is active or not.
    virtual void Awake() { }
    // Runs once, before the first frame in which the object is active.
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnEnable() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }

    // Pointer hooks, called for the front-most hit UI element or collider.
    virtual void OnPointerDown(const PointerEventData&) { }
    virtual void OnPointerUp(const PointerEventData&) { }
    virtual void OnPointerClick(const PointerEventData&) { }
    virtual void OnBeginDrag(const PointerEventData&) { }
    virtual void OnDrag(const PointerEventData&) { }
    virtual void OnEndDrag(const PointerEventData&) { }
    // True when this component wants pointer events (the hit test skips others).
    virtual bool HandlesPointer() const { return false; }
    // Lists the designer references this component cannot work without
    // (check.Require("Component.field", field)); references that play sets
    // later, or that may stay empty, are not listed.
    virtual void RequiredReferences(ReferenceCheck&) const { }

    GameObject* gameObject = nullptr;
    // Components start in ascending order of this number within one frame.
    int startOrder = 0;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started; }
    Transform& transform() const;
    Scene& scene() const;

    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;

private:
    friend class GameObject;
    friend class Scene;

    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;
};
