#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class AnalyticsLogLevel { Verbose, Info, Warn, Error, Suppress };

struct AnalyticsAttribution {
    std::optional<std::string> trackerName {};
    std::optional<std::string> trackerToken {};
    std::optional<std::string> network {};
    std::optional<std::string> campaign {};
    std::optional<std::string> adgroup {};
    std::optional<std::string> creative {};
    std::optional<std::string> clickLabel {};
    std::optional<std::string> adid {};
};

// What the service reports about one tracked event or session.
struct AnalyticsResult {
    std::optional<std::string> message {};
    std::optional<std::string> timestamp {};
    std::optional<std::string> adid {};
    std::optional<std::string> eventToken {};
    std::optional<std::string> callbackId {};
    std::optional<std::string> jsonResponse {};
    bool willRetry = false;
};

struct AnalyticsConfig {
    std::string appToken {};
    std::string environment = "production";
    AnalyticsLogLevel logLevel = AnalyticsLogLevel::Info;
    // Where the service's own log lines go; the game's log when unset.
    std::function<void(const std::string&)> logSink {};
    // Milestone names by token, so that each recorded line names its event.
    std::vector<std::pair<std::string, std::string>> eventTokens {};
    std::function<void(const AnalyticsAttribution&)> attributionChanged {};
    std::function<void(const AnalyticsResult&)> eventSucceeded {};
    std::function<void(const AnalyticsResult&)> eventFailed {};
    std::function<void(const AnalyticsResult&)> sessionSucceeded {};
    std::function<void(const AnalyticsResult&)> sessionFailed {};
    // Never raised: no link can open this build before it is installed.
    std::function<void(const std::optional<std::string>&)> deferredDeeplink {};
};

// Our own analytics layer: nothing leaves the device. Each tracked event is
// appended as one JSON line {"time", "name", "token"} to analytics.log in the
// data folder, and the configured callbacks hear about it as a real service
// would report it. The first start on a device reports an organic install.
class AnalyticsService {
public:
    static void Start(AnalyticsConfig config);
    static bool IsStarted();
    static void TrackEvent(const std::string& eventToken);
    static std::string LogPath();
    // Forgets the configuration, for a fresh start in tests.
    static void Stop();
};
