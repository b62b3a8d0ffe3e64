/*
 * An ad can be shown once: Show marks it used before running the reward callback and then raises
 * the closed event, while a refused Show raises only the failed event.
 */
#include "platform/services/RewardedAd.h"

RewardedAd::RewardedAd(std::string adUnitId, std::string responseInfo)
    : adUnitId(std::move(adUnitId))
    , responseInfo(std::move(responseInfo))
{
}

void RewardedAd::Show(const std::function<void()>& onRewarded)
{
    if (!CanShowAd()) {
        onAdFullScreenContentFailed.Invoke(destroyed ? "the ad was destroyed" : "the ad was already shown");
        return;
    }
    shown = true;
    if (onRewarded)
        onRewarded();
    onAdFullScreenContentClosed.Invoke();
}

void RewardedAd::Destroy()
{
    destroyed = true;
}
