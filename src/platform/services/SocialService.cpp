/*
 * Keeps one process-wide state, two flags and a hide callback, behind static methods. Initialize
 * needs a non-empty app id before ActivateApp has an effect, and it calls onInitComplete last, so
 * that callback already sees the final state.
 */
#include "platform/services/SocialService.h"

#include "platform/Log.h"

namespace {

struct SocialState {
    bool initialized = false;
    bool activated = false;
    SocialService::HideCallback onHideGame;
};

SocialState& Social()
{
    static SocialState state;
    return state;
}

}

bool SocialService::IsInitialized()
{
    return Social().initialized;
}

void SocialService::Initialize(const std::string& appId, const std::function<void()>& onInitComplete,
    HideCallback onHideGame)
{
    auto& state = Social();
    state.onHideGame = std::move(onHideGame);
    state.initialized = !appId.empty();
    if (!state.initialized)
        Log::Write("[social] no app id is set");
    // Runs after a failed initialisation too, so the caller must ask IsInitialized for the
    // outcome.
    if (onInitComplete)
        onInitComplete();
}

void SocialService::ActivateApp()
{
    auto& state = Social();
    if (!state.initialized) {
        Log::Write("[social] app not activated: the service is not initialised");
        return;
    }
    state.activated = true;
}

bool SocialService::IsActivated()
{
    return Social().activated;
}

void SocialService::SetGameHidden(bool hidden)
{
    auto& state = Social();
    if (!state.onHideGame) {
        Log::Write("[social] nothing listens for the game being hidden");
        return;
    }
    // The callback takes "is shown", the opposite of hidden: SetGameHidden(true) passes false.
    state.onHideGame(!hidden);
}

void SocialService::Reset()
{
    Social() = SocialState {};
}
