#pragma once

#include "platform/Math.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

class GameObject;
struct TweenState;

// A handle to one running tween. Tweens advance in game time, once per frame,
// from the scene's tween ticker; a tween dies with the object it animates and
// never completes then. Start values are read when the tween begins (after
// its delay), so tweens on x and on y of one object run side by side.
//
//   Tween::DoJump(item, target, 2, 1, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
class Tween {
public:
    using Vector2Getter = std::function<Vector2()>;
    using Vector2Setter = std::function<void(Vector2)>;
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;

    Tween() = default;

    // World position: a straight way to end plus numJumps arcs of height power.
    static Tween DoJump(GameObject* target, Vector3 end, float power, int numJumps, float duration);
    static Tween DoMoveX(GameObject* target, float endX, float duration);
    static Tween DoMoveY(GameObject* target, float endY, float duration);
    static Tween DoLocalMoveX(GameObject* target, float endX, float duration);
    static Tween DoLocalMoveY(GameObject* target, float endY, float duration);
    static Tween DoScale(GameObject* target, Vector3 end, float duration);
    // Generic forms for values that live elsewhere (a UI anchored position, an
    // alpha); the tween dies with owner, which may be null for none.
    static Tween DoJump(GameObject* owner, Vector2Getter get, Vector2Setter set, Vector2 end, float power, int numJumps,
        float duration);
    static Tween DoVector2(GameObject* owner, Vector2Getter get, Vector2Setter set, Vector2 end, float duration);
    static Tween DoFloat(GameObject* owner, FloatGetter get, FloatSetter set, float end, float duration);

    // Kills every tween of the object without completing them.
    static void KillAll(const GameObject* target);

    Tween& SetEase(Ease ease);
    // Game seconds before the tween begins.
    Tween& SetDelay(float seconds);
    // Called once, in the frame the tween reaches its end value.
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is; its completion callback never runs.
    void Kill();

    // True while the tween is waiting or running.
    bool IsActive() const;
    bool IsComplete() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state)
        : state(std::move(state))
    {
    }
    static Tween Start(GameObject* owner, float duration, std::function<void()> begin,
        std::function<void(float)> apply);

    std::shared_ptr<TweenState> state;
};
