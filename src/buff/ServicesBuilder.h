#pragma once

class AnalyticsEventManager;
class RewardedAdService;
class Scene;
struct ServiceSettings;

namespace Game::SDK {
class SDKInit;
}

// The outside services on an object "Services" of their own: the start-up of
// the social and analytics services, the milestone sender and the rewarded-ad
// service, all reading the account settings of content/services.json.
struct Services {
    Game::SDK::SDKInit* sdkInit = nullptr;
    AnalyticsEventManager* analytics = nullptr;
    RewardedAdService* rewardedAd = nullptr;
};
Services BuildServices(Scene& scene, const ServiceSettings& settings);
