/*
 * Appends tracked events to a local log file and reports the outcome through the configured
 * callbacks, before each call returns. Start stores the configuration that the rest relies on;
 * before it, and after Stop, TrackEvent only logs that the event was dropped. The state of the
 * file stream after a flush decides between eventSucceeded and eventFailed.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/services/ServiceSettings.h"
#include "platform/storage/FileStorage.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

struct AnalyticsState {
    std::optional<AnalyticsConfig> config;
};

AnalyticsState& Analytics()
{
    static AnalyticsState state;
    return state;
}

void Write(AnalyticsLogLevel level, const std::string& line)
{
    const auto& config = Analytics().config;
    // Levels compare in their declared order: at Info, Verbose lines are dropped, and Suppress
    // lies above Error, so it silences them all.
    if (!config || level < config->logLevel)
        return;
    std::string text = "[analytics] " + line;
    if (config->logSink)
        config->logSink(text);
    else
        Log::Write(text);
}

// Needs a stored configuration, as it reads config unchecked. The first matching pair wins, and an
// unknown token gives an empty name, with which the event is still recorded.
std::string NameOf(const std::string& token)
{
    for (const auto& [name, eventToken] : Analytics().config->eventTokens) {
        if (eventToken == token)
            return name;
    }
    return {};
}

bool Append(const std::string& line)
{
    std::ofstream file(AnalyticsService::LogPath(), std::ios::app | std::ios::binary);
    file << line << '\n';
    // Flushing pushes the buffered line out before the state is read, so a failed write shows in
    // the result just as a failed open does.
    file.flush();
    return static_cast<bool>(file);
}

}

void AnalyticsService::Start(AnalyticsConfig config)
{
    auto& state = Analytics();
    state.config = std::move(config);
    // Has to be read before the end of Start creates the file, or no start would count as the
    // first. If the log is deleted, the next start reports the attribution again.
    bool firstStart = !FileStorage::Exists(LogPath());
    Write(AnalyticsLogLevel::Info,
        "started for app " + ServiceSettings::Shortened(state.config->appToken) + " (" + state.config->environment
            + ")");
    if (state.config->sessionSucceeded) {
        state.config->sessionSucceeded(AnalyticsResult {
            .message = "session recorded on this device",
            .timestamp = DateTime::Now().ToIsoString(),
        });
    }
    if (firstStart && state.config->attributionChanged)
        state.config->attributionChanged(AnalyticsAttribution { .trackerName = "Organic", .network = "Organic" });
    // The log file marks the device as seen, even before its first event.
    std::ofstream(LogPath(), std::ios::app);
}

bool AnalyticsService::IsStarted()
{
    return Analytics().config.has_value();
}

void AnalyticsService::TrackEvent(const std::string& eventToken)
{
    auto& config = Analytics().config;
    if (!config) {
        Log::Write(
            "analytics event " + ServiceSettings::Shortened(eventToken) + " dropped: the service has not started");
        return;
    }
    std::string timestamp = DateTime::Now().ToIsoString();
    // The ordered type keeps the keys as listed: time, name, token.
    nlohmann::ordered_json line { { "time", timestamp }, { "name", NameOf(eventToken) }, { "token", eventToken } };
    std::string text = line.dump();
    // The answer goes to the game's log, so it shows the token shortened.
    nlohmann::ordered_json response = line;
    response["token"] = ServiceSettings::Shortened(eventToken);
    // Only jsonResponse carries the shortened token; eventToken holds the full one, so callbacks
    // can match it.
    AnalyticsResult result { .timestamp = timestamp, .eventToken = eventToken, .jsonResponse = response.dump() };
    if (!Append(text)) {
        Write(AnalyticsLogLevel::Error,
            "event " + ServiceSettings::Shortened(eventToken) + " could not be written to " + LogPath());
        result.message = "the event could not be recorded";
        if (config->eventFailed)
            config->eventFailed(result);
        // Leaves before the success report, so one event never raises both callbacks.
        return;
    }
    Write(AnalyticsLogLevel::Verbose, "event " + NameOf(eventToken) + " recorded");
    result.message = "event recorded on this device";
    if (config->eventSucceeded)
        config->eventSucceeded(result);
}

std::string AnalyticsService::LogPath()
{
    return Application::DataFilePath("analytics.log");
}

void AnalyticsService::Stop()
{
    Analytics().config.reset();
}
