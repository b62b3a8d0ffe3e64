/*
 * Puts the three service components on one object and gives them the account settings. SDKInit and
 * the milestone sender keep a pointer, so the settings must outlive them; the rewarded-ad service
 * gets its own copy of the unit id.
 */
#include "buff/ServicesBuilder.h"

#include "buff/AnalyticsEventManager.h"
#include "buff/RewardedAdService.h"
#include "buff/SDKInit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/ServiceSettings.h"

Services BuildServices(Scene& scene, const ServiceSettings& settings)
{
    GameObject* object = scene.CreateObject("Services");
    Services services;
    // First, so that the analytics service has started when the sender's run event goes.
    services.sdkInit = object->AddComponent<Game::SDK::SDKInit>();
    services.sdkInit->settings = &settings;
    services.analytics = object->AddComponent<AnalyticsEventManager>();
    services.analytics->settings = &settings;
    services.rewardedAd = object->AddComponent<RewardedAdService>();
    services.rewardedAd->adUnitId = settings.rewardedAdUnitId;
    return services;
}
