#pragma once

#include "platform/services/RewardedAd.h"

#include <functional>
#include <memory>
#include <string>

// Our own advertising layer. It initialises and loads rewarded ads at once,
// on the caller's frame; a load fails before initialisation and for an ad
// unit that is not a publisher part, "/" and a 10-digit unit number.
class AdService {
public:
    using Loaded = std::function<void(std::shared_ptr<RewardedAd>)>;
    using Failed = std::function<void(const std::string& error)>;

    static void Initialize(const std::function<void()>& onComplete);
    static bool IsInitialized();
    static void LoadRewardedAd(const std::string& adUnitId, const Loaded& onLoaded, const Failed& onFailed);
    static int LoadCount();
    // A publisher part, "/" and a 10-digit unit number.
    static bool IsAdUnitId(const std::string& text);
    // Forgets the initialisation, for a fresh start in tests.
    static void Reset();
};
