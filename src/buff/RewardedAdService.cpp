/*
 * Keeps one rewarded ad loaded and replaces it when it is closed or fails to open. LoadRewardedAd
 * discards the current ad and requests another; Keep stores the result and subscribes to its two
 * end events, which lead back to LoadRewardedAd. A failed load is only logged, and nothing here
 * tries again by itself.
 */
#include "buff/RewardedAdService.h"

#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/RewardedAd.h"

RewardedAdService::~RewardedAdService()
{
    Discard();
}

void RewardedAdService::Awake()
{
    // Done in Awake so that it precedes the first load, which Start requests; the empty callback
    // means nothing waits for completion.
    AdService::Initialize([] {});
}

void RewardedAdService::Start()
{
    LoadRewardedAd();
}

void RewardedAdService::LoadRewardedAd()
{
    Discard();
    Log::Write("Loading the rewarded ad.");
    AdService::LoadRewardedAd(
        adUnitId, [this](std::shared_ptr<RewardedAd> ad) { Keep(std::move(ad)); },
        [](const std::string& error) { Log::Write("Rewarded ad failed to load an ad with error : " + error); });
}

void RewardedAdService::Keep(std::shared_ptr<RewardedAd> ad)
{
    Log::Write("Rewarded ad loaded with response : " + ad->ResponseInfo());
    rewardedAd = std::move(ad);
    closedListener = rewardedAd->onAdFullScreenContentClosed.AddListener([this] {
        Log::Write("Rewarded Ad full screen content closed.");
        LoadRewardedAd();
    });
    failedListener = rewardedAd->onAdFullScreenContentFailed.AddListener([this](const std::string& error) {
        Log::Write("Rewarded ad failed to open full screen content with error : " + error);
        LoadRewardedAd();
    });
    Log::Write("RewardedAdService: there is no ad network in this game; the ad stays loaded and is never shown");
}

void RewardedAdService::Discard()
{
    // The listeners go first, so that destroying the old ad cannot request another load through
    // them.
    closedListener.Reset();
    failedListener.Reset();
    // Null on the first load and after a load that failed.
    if (rewardedAd)
        rewardedAd->Destroy();
    // Its handlers may be running: the old ad lives on until the next one goes.
    retired = std::move(rewardedAd);
}
