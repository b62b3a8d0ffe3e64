/*
 * Runs the tweens of a scene from one ticker. The first call of For makes the runner and Attach
 * registers it, so later calls of For and Find reach the same one. Tick first advances the
 * unfinished tweens and then sweeps out the finished ones. The tweens vector shares ownership of
 * the states, while byOwner holds bare pointers to them, so an entry there must go no later than
 * its state.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>

namespace {

// Tweens run after the game's own tickers of the same frame.
constexpr int TweenTickerOrder = 100;

std::unordered_map<const Scene*, TweenRunner*>& Runners()
{
    static std::unordered_map<const Scene*, TweenRunner*> runners;
    return runners;
}

}

TweenRunner::~TweenRunner()
{
    if (!owner)
        return;
    // The ticker's lambda captures this runner, so it must not outlive it.
    owner->RemoveTicker(ticker);
    Runners().erase(owner);
}

TweenRunner& TweenRunner::For(Scene& scene)
{
    if (TweenRunner* existing = Find(scene))
        return *existing;
    GameObject* holder = scene.CreateObject("[Tweens]");
    holder->SetActive(false);
    auto* runner = holder->AddComponent<TweenRunner>();
    runner->Attach(scene);
    return *runner;
}

TweenRunner* TweenRunner::Find(const Scene& scene)
{
    auto found = Runners().find(&scene);
    return found == Runners().end() ? nullptr : found->second;
}

void TweenRunner::Attach(Scene& scene)
{
    owner = &scene;
    Runners()[owner] = this;
    ticker = scene.AddTicker([this] { Tick(); }, TweenTickerOrder);
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween)
{
    // The owner and bare pointer are read before the move below empties the shared pointer.
    byOwner[tween->owner].push_back(tween.get());
    tweens.push_back(std::move(tween));
}

void TweenRunner::KillTarget(const GameObject* target)
{
    auto found = byOwner.find(target);
    if (found == byOwner.end())
        return;
    // Only flags are set here; the sweep in Tick removes the states later. A callback can
    // therefore kill tweens without shifting the vector that Tick is walking.
    for (TweenState* tween : found->second)
        tween->killed = true;
    byOwner.erase(found);
}

size_t TweenRunner::ActiveCount() const
{
    return static_cast<size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->Finished(); }));
}

void TweenRunner::Tick()
{
    // Tweens started by a completion callback begin with the next frame.
    size_t count = tweens.size();
    for (size_t index = 0; index < count; ++index) {
        // A callback may add tweens and reallocate the vector, so the loop goes by index and holds
        // its own copy of the pointer.
        auto tween = tweens[index];
        if (!tween->Finished())
            Advance(*tween, Time::deltaTime);
    }
    std::erase_if(tweens, [this](const auto& tween) {
        if (!tween->Finished())
            return false;
        // The bare pointer is dropped while the state still exists. After KillTarget it is already
        // gone, and Forget then changes nothing.
        Forget(*tween);
        return true;
    });
}

void TweenRunner::Forget(TweenState& tween)
{
    auto found = byOwner.find(tween.owner);
    if (found == byOwner.end())
        return;
    std::erase(found->second, &tween);
    if (found->second.empty())
        byOwner.erase(found);
}

void TweenRunner::Advance(TweenState& tween, float deltaTime)
{
    tween.elapsed += deltaTime;
    if (tween.elapsed < tween.delay)
        return;
    try {
        if (!tween.begun) {
            tween.begun = true;
            tween.begin();
        }
        // Elapsed time includes the delay: with delay 0.5, duration 2 and elapsed 1.5, progress is
        // 0.5. A zero duration finishes at once instead of dividing by zero.
        float progress = tween.duration <= 0 ? 1 : std::min(1.0f, (tween.elapsed - tween.delay) / tween.duration);
        tween.apply(Evaluate(tween.ease, progress));
        if (progress >= 1)
            Complete(tween);
    } catch (const std::exception& error) {
        // Like any callback that raises, this one is abandoned and the frame goes on.
        tween.killed = true;
        Log::Write(std::string("tween abandoned: ") + error.what());
    }
}

void TweenRunner::Complete(TweenState& tween)
{
    tween.complete = true;
    if (tween.onComplete) {
        // Moving the callback out releases its captures after the call, even if a handle keeps the
        // state longer.
        auto callback = std::move(tween.onComplete);
        callback();
    }
}
