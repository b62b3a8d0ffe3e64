/*
 * Builds tweens from two closures and hands out handles to them. Each Do method leads to Start
 * with a begin closure, which saves the starting value, and an apply closure, which writes the
 * value for a progress p. Start puts both into a TweenState, adds it to the scene's TweenRunner
 * and returns a Tween that shares the state. The setters, Kill and the queries work through that
 * shared state; on an empty handle, as a failed start returns, they do nothing or answer false.
 */
#include "platform/tween/Tween.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/tween/TweenLink.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace {

// Height of the jump arcs at progress p: numJumps parabolas, each 1 at its top.
float JumpArc(float progress, int numJumps)
{
    // The count is at least 1, so zero or negative jumps still make one arc. With 2 jumps,
    // progress 0.25 gives along = 0.5 and the height 1; progress 1 gives within = 0 and the height
    // 0.
    float along = progress * static_cast<float>(std::max(1, numJumps));
    float within = along - std::floor(along);
    return 4 * within * (1 - within);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    // The progress is not clamped, so an elastic or back ease can carry the value past its end.
    return from + (to - from) * t;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

enum class Axis { X, Y };
enum class Space { World, Local };

float& AxisOf(Vector3& vector, Axis axis)
{
    return axis == Axis::X ? vector.x : vector.y;
}

// Each step reads the whole position again and changes one axis, so an X tween and a Y tween can
// run on the same target without undoing each other.
Tween MoveAxis(GameObject* target, float end, float duration, Axis axis, Space space)
{
    if (!target) {
        Log::Write("move tween not started: no target");
        return {};
    }
    auto read = [target, space] {
        return space == Space::World ? target->Position() : target->transform.localPosition;
    };
    auto get = [read, axis] {
        Vector3 position = read();
        return AxisOf(position, axis);
    };
    auto set = [target, space, axis, read](float value) {
        Vector3 position = read();
        AxisOf(position, axis) = value;
        if (space == Space::World)
            target->SetPosition(position);
        else
            target->transform.localPosition = position;
    };
    return Tween::DoFloat(target, get, set, end, duration);
}

}

Tween Tween::Start(GameObject* owner, float duration, std::function<void()> begin, std::function<void(float)> apply)
{
    // A tween without an owner belongs to the current scene, and it gets no TweenLink below.
    Scene* scene = owner ? &owner->scene() : Scene::Current();
    if (!scene) {
        Log::Write("tween not started: there is no scene");
        return {};
    }
    auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->duration = duration;
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    if (owner)
        TweenLink::Ensure(*owner);
    // The returned handle shares the state added here, so a SetEase or SetDelay chained onto the
    // call still reaches the running tween.
    TweenRunner::For(*scene).Add(state);
    return Tween(state);
}

Tween Tween::DoJump(GameObject* target, Vector3 end, float power, int numJumps, float duration)
{
    if (!target) {
        Log::Write("jump tween not started: no target");
        return {};
    }
    // Begin and apply are separate closures, so the start value lives in a shared box: begin fills
    // it, apply reads it. It is therefore the position when begin runs, not when DoJump is called.
    auto start = std::make_shared<Vector3>();
    return Start(
        target, duration, [target, start] { *start = target->Position(); },
        [target, start, end, power, numJumps](float p) {
            Vector3 position = Lerp(*start, end, p);
            // The arc is added on top of the straight line. From y = 0 to y = 10 with power 40 and
            // one jump, p = 0.5 gives 5 + 40 = 45; at p = 1 the arc is 0 and the target lands on
            // end.
            position.y += power * JumpArc(p, numJumps);
            target->SetPosition(position);
        });
}

Tween Tween::DoMoveX(GameObject* target, float endX, float duration)
{
    return MoveAxis(target, endX, duration, Axis::X, Space::World);
}

Tween Tween::DoMoveY(GameObject* target, float endY, float duration)
{
    return MoveAxis(target, endY, duration, Axis::Y, Space::World);
}

Tween Tween::DoLocalMoveX(GameObject* target, float endX, float duration)
{
    return MoveAxis(target, endX, duration, Axis::X, Space::Local);
}

Tween Tween::DoLocalMoveY(GameObject* target, float endY, float duration)
{
    return MoveAxis(target, endY, duration, Axis::Y, Space::Local);
}

Tween Tween::DoScale(GameObject* target, Vector3 end, float duration)
{
    if (!target) {
        Log::Write("scale tween not started: no target");
        return {};
    }
    auto start = std::make_shared<Vector3>();
    return Start(
        target, duration, [target, start] { *start = target->transform.localScale; },
        [target, start, end](float p) { target->transform.localScale = Lerp(*start, end, p); });
}

// The same jump for a value that is not an object's position. The owner may be null, but get and
// set must both hold a function, since calling an empty std::function throws.
Tween Tween::DoJump(GameObject* owner, Vector2Getter get, Vector2Setter set, Vector2 end, float power, int numJumps,
    float duration)
{
    auto start = std::make_shared<Vector2>();
    return Start(
        owner, duration, [get, start] { *start = get(); },
        [set, start, end, power, numJumps](float p) {
            Vector2 value = Lerp(*start, end, p);
            value.y += power * JumpArc(p, numJumps);
            set(value);
        });
}

Tween Tween::DoVector2(GameObject* owner, Vector2Getter get, Vector2Setter set, Vector2 end, float duration)
{
    auto start = std::make_shared<Vector2>();
    return Start(
        owner, duration, [get, start] { *start = get(); }, [set, start, end](float p) { set(Lerp(*start, end, p)); });
}

// MoveAxis builds on this one, with a getter and setter for a single coordinate.
Tween Tween::DoFloat(GameObject* owner, FloatGetter get, FloatSetter set, float end, float duration)
{
    auto start = std::make_shared<float>();
    return Start(
        owner, duration, [get, start] { *start = get(); }, [set, start, end](float p) { set(::Lerp(*start, end, p)); });
}

void Tween::KillAll(const GameObject* target)
{
    if (!target)
        return;
    // A scene without a runner has no tweens to stop, so a null result is simply passed over.
    if (TweenRunner* runner = TweenRunner::Find(target->scene()))
        runner->KillTarget(target);
}

Tween& Tween::SetEase(Ease ease)
{
    if (state)
        state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // A negative delay counts as none: -0.5 is stored as 0.
    if (state)
        state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    // There is room for one callback; a second call replaces the first.
    if (state)
        state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill()
{
    // Only marks the shared state: nothing is removed here, the value stays as it is and
    // onComplete is not called.
    if (state)
        state->killed = true;
}

bool Tween::IsActive() const
{
    return state && !state->Finished();
}

bool Tween::IsComplete() const
{
    // Kill does not set this flag and an empty handle answers false, so code that waits for a
    // tween to end by any cause should ask IsActive.
    return state && state->complete;
}
