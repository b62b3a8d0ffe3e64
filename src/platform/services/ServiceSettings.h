#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The outside services' account settings, read from content/services.json:
// they belong to the service accounts, so they are never compiled in.
struct ServiceSettings {
    std::string analyticsAppToken;
    std::string analyticsEnvironment = "production";
    // Milestone name and its event token, in the file's order.
    std::vector<std::pair<std::string, std::string>> eventTokens;
    std::string rewardedAdUnitId;
    std::string socialAppId;

    // Nothing when the file is missing or malformed, a value is malformed, a
    // key is unknown, or a milestone of requiredEvents has no token (then
    // every other milestone name is unknown): error names the file, the
    // section and the field. The short form takes any milestones and logs the
    // error as one line.
    static std::optional<ServiceSettings> Load(const std::string& path, const std::vector<std::string>& requiredEvents,
        std::string& error);
    static std::optional<ServiceSettings> Load(const std::string& path);
    // content/services.json in the resource folder.
    static std::string DefaultPath();

    // The token of a milestone; empty when the file names none.
    std::string EventToken(const std::string& name) const;

    // What a log line may show of a token or an ad unit: they are the
    // service accounts' own, so only the first two letters and the length.
    static std::string Shortened(const std::string& secret);
};
