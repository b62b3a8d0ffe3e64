#pragma once

#include "platform/Component.h"
#include "platform/Scene.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct TweenState;

// Advances every tween of one scene from a scene ticker. It lives on a hidden,
// inactive object of that scene, made the first time a tween starts there,
// and goes with the scene.
class TweenRunner : public Component {
public:
    ~TweenRunner() override;

    static TweenRunner& For(Scene& scene);
    // Nothing when the scene has never run a tween (or is gone).
    static TweenRunner* Find(const Scene& scene);

    void Add(std::shared_ptr<TweenState> tween);
    void KillTarget(const GameObject* target);
    size_t ActiveCount() const;

private:
    void Attach(Scene& scene);
    void Tick();
    void Advance(TweenState& tween, float deltaTime);
    static void Complete(TweenState& tween);
    void Forget(TweenState& tween);

    Scene* owner = nullptr;
    Scene::TickerId ticker = 0;
    std::vector<std::shared_ptr<TweenState>> tweens;
    // The unfinished tweens of each owner, so that killing one object's
    // tweens does not look through every tween of the scene.
    std::unordered_map<const GameObject*, std::vector<TweenState*>> byOwner;
};
