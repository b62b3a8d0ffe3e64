#pragma once

#include <functional>
#include <string>

// Our own social-network layer. It initialises at once when an app id is set;
// its hide callback tells the game that the service covers it (false) or
// uncovers it (true), which the automation driver can trigger.
class SocialService {
public:
    using HideCallback = std::function<void(bool isGameShown)>;

    static bool IsInitialized();
    static void Initialize(const std::string& appId, const std::function<void()>& onInitComplete,
        HideCallback onHideGame);
    static void ActivateApp();
    static bool IsActivated();
    // Raises the hide callback as the service would when it covers the game.
    static void SetGameHidden(bool hidden);
    // Forgets the initialisation and callbacks, for a fresh start in tests.
    static void Reset();
};
