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

    // Nothing, and one log line naming the file and the field, when the file
    // is missing or a value is malformed.
    static std::optional<ServiceSettings> Load(const std::string& path);
    // content/services.json in the resource folder.
    static std::string DefaultPath();

    // The token of a milestone; empty when the file names none.
    std::string EventToken(const std::string& name) const;
};
