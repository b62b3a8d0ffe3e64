#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/services/AnalyticsService.h"

struct ServiceSettings;

namespace Game::SDK {

// Starts the social and the analytics services once per launch and writes
// their callbacks to the log. The social service's hide callback freezes the
// game clock while the service covers the game.
class SDKInit : public Component {
public:
    static inline bool initialized = false;

    // The account settings (app id, app token, event tokens); the scene's content owns them.
    const ServiceSettings* settings = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    // Static: the services keep them past this component, which goes with its scene.
    static void InitCallback();
    static void OnHideGame(bool isGameShown);

    static void AnalyticsInit(const ServiceSettings& settings);
    static void AttributionChangedCallback(const AnalyticsAttribution& attribution);
    static void EventSuccessCallback(const AnalyticsResult& result);
    static void EventFailureCallback(const AnalyticsResult& result);
    static void SessionSuccessCallback(const AnalyticsResult& result);
    static void SessionFailureCallback(const AnalyticsResult& result);
    static void DeferredDeeplinkCallback(const std::optional<std::string>& deeplink);

    // A new launch of the app (each host is one): the services start again.
    static void ForgetLaunch();
};

} // namespace Game::SDK
