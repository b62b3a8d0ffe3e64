#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

Component::~Component()
{
    if (!gameObject)
        return;
    Scene& owner = gameObject->scene();
    owner.Sequences().StopAll(this);
    owner.Unregister(this);
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    if (!awoken || !gameObject->ActiveInHierarchy())
        return;
    if (enabled && !enableNotified) {
        enableNotified = true;
        OnEnable();
    } else if (!enabled && enableNotified) {
        enableNotified = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && gameObject && gameObject->ActiveInHierarchy();
}

Transform& Component::transform() const
{
    return gameObject->transform;
}

Scene& Component::scene() const
{
    return gameObject->scene();
}

SequenceHandle Component::StartSequence(Sequence sequence)
{
    if (!gameObject->ActiveInHierarchy()) {
        Log::Write("sequence not started: " + gameObject->name + " is inactive");
        return 0;
    }
    return scene().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle)
{
    if (handle == 0)
        return;
    scene().Sequences().Stop(handle);
}

void Component::StopAllSequences()
{
    scene().Sequences().StopAll(this);
}

bool Component::IsSequenceRunning(SequenceHandle handle) const
{
    return scene().Sequences().IsRunning(handle);
}
