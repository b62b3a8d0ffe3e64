/*
 * Keeps one state for the whole process and answers through the callbacks before each call
 * returns. LoadRewardedAd needs an earlier Initialize and a well-formed id; otherwise it reports
 * the failure and creates no ad.
 */
#include "platform/services/AdService.h"

#include "platform/services/ServiceSettings.h"

#include <algorithm>
#include <cctype>

namespace {

struct AdState {
    bool initialized = false;
    int loads = 0;
};

AdState& Ads()
{
    static AdState state;
    return state;
}

}

bool AdService::IsAdUnitId(const std::string& text)
{
    auto slash = text.find('/');
    // The split is at the first slash, so a second one lands in the unit and fails the digit test.
    // "pub/1234567890" passes, while "/1234567890" has no publisher part.
    if (slash == std::string::npos || slash == 0)
        return false;
    std::string unit = text.substr(slash + 1);
    return unit.size() == 10
        && std::all_of(unit.begin(), unit.end(), [](unsigned char digit) { return std::isdigit(digit); });
}

void AdService::Initialize(const std::function<void()>& onComplete)
{
    Ads().initialized = true;
    if (onComplete)
        onComplete();
}

bool AdService::IsInitialized()
{
    return Ads().initialized;
}

void AdService::LoadRewardedAd(const std::string& adUnitId, const Loaded& onLoaded, const Failed& onFailed)
{
    auto& state = Ads();
    auto fail = [&onFailed](const std::string& error) {
        if (onFailed)
            onFailed(error);
    };
    if (!state.initialized)
        return fail("the advertising service is not initialised");
    if (!IsAdUnitId(adUnitId))
        return fail("the ad unit id " + ServiceSettings::Shortened(adUnitId) + " is malformed");
    // Counted after both checks, so refused loads use up no request number and the first ad is
    // request 1.
    ++state.loads;
    auto ad = std::make_shared<RewardedAd>(adUnitId,
        "RewardedAd { unit: " + ServiceSettings::Shortened(adUnitId)
            + ", source: local, request: " + std::to_string(state.loads) + " }");
    if (onLoaded)
        onLoaded(std::move(ad));
}

int AdService::LoadCount()
{
    return Ads().loads;
}

void AdService::Reset()
{
    // The load count returns to 0 as well.
    Ads() = AdState {};
}
