/*
 * Turns the JSON settings file into a ServiceSettings or into one line of error text. The long
 * Load checks the path, reads the text, parses it with a watch for duplicate keys and hands the
 * tree to Read, which goes through analytics, ads and social in that order. The helpers that find
 * a problem throw SettingsProblem, so the first problem ends the reading and Load turns it into
 * the error text.
 */
#include "platform/services/ServiceSettings.h"

#include "platform/JsonDuplicateKeys.h"
#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/ResourceRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

using SettingsJson = nlohmann::ordered_json;

// Thrown while reading the file; its text names the section and the field.
struct SettingsProblem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers go on after a check without an else. FailAt("ads", "appId",
// "missing") throws the text: ads, field "appId": missing.
[[noreturn]] void FailAt(const std::string& where, const std::string& field, const std::string& problem)
{
    throw SettingsProblem(where + ", field \"" + field + "\": " + problem);
}

// Runs from within the parse, so a repeated key is reported before Read checks any value. The path
// {"analytics", "eventTokens"} becomes "analytics.eventTokens"; an empty path means the top level.
void DuplicateSetting(const std::vector<std::string>& path, const std::string& key)
{
    std::string where;
    for (const std::string& part : path)
        where += (where.empty() ? "" : ".") + part;
    FailAt(where.empty() ? "the file" : where, key, "the key appears twice");
}

// The length must match exactly, and an upper-case letter fails. The unsigned char parameter
// matters: std::isdigit is undefined for the negative values that a plain char can hold.
bool IsToken(const std::string& text, size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](unsigned char letter) {
        return std::isdigit(letter) || (letter >= 'a' && letter <= 'z');
    });
}

// A misspelled key would otherwise leave its value unread without a word.
void RejectUnknownKeys(const SettingsJson& object, const std::string& where, const std::set<std::string>& known)
{
    for (const auto& [key, unused] : object.items()) {
        if (!known.contains(key))
            FailAt(where, key, "unknown field");
    }
}

// The result refers into root, so root must outlive it.
const SettingsJson& Section(const SettingsJson& root, const char* name)
{
    auto found = root.find(name);
    if (found == root.end())
        FailAt("the file", name, "missing");
    if (!found->is_object())
        FailAt("the file", name, "expected an object");
    return *found;
}

std::string Text(const SettingsJson& section, const char* where, const char* key)
{
    auto found = section.find(key);
    if (found == section.end())
        FailAt(where, key, "missing");
    if (!found->is_string())
        FailAt(where, key, "expected a text");
    return found->get<std::string>();
}

// With an empty requiredEvents any milestone name passes and none is demanded. Otherwise the two
// loops together make the names match exactly: the first refuses extra ones, the second finds
// those left out.
void ReadEventTokens(const SettingsJson& analytics, const std::vector<std::string>& requiredEvents,
    ServiceSettings& settings)
{
    auto tokens = analytics.find("eventTokens");
    if (tokens == analytics.end())
        FailAt("analytics", "eventTokens", "missing");
    if (!tokens->is_object())
        FailAt("analytics", "eventTokens", "expected an object");
    for (const auto& [name, token] : tokens->items()) {
        if (!requiredEvents.empty()
            && std::find(requiredEvents.begin(), requiredEvents.end(), name) == requiredEvents.end())
            FailAt("analytics.eventTokens", name, "unknown milestone");
        // The type test must come first: get<std::string> on a number throws a type_error, which
        // neither catch in Load takes.
        if (!token.is_string() || !IsToken(token.get<std::string>(), 6))
            FailAt("analytics.eventTokens", name, "is not 6 lower-case letters and digits");
        settings.eventTokens.emplace_back(name, token.get<std::string>());
    }
    for (const auto& name : requiredEvents) {
        if (!tokens->contains(name))
            FailAt("analytics.eventTokens", name, "missing: the game sends this milestone");
    }
}

ServiceSettings Read(const SettingsJson& root, const std::vector<std::string>& requiredEvents)
{
    if (!root.is_object())
        throw SettingsProblem("the file must hold one JSON object");
    // Unknown keys are refused before the known ones are looked up, so a misspelled "socal" is
    // reported under its own name and not as a missing "social". Each section below keeps the same
    // order.
    RejectUnknownKeys(root, "the file", { "analytics", "ads", "social" });
    ServiceSettings settings;
    const SettingsJson& analytics = Section(root, "analytics");
    RejectUnknownKeys(analytics, "analytics", { "appToken", "environment", "eventTokens" });
    settings.analyticsAppToken = Text(analytics, "analytics", "appToken");
    if (!IsToken(settings.analyticsAppToken, 12))
        FailAt("analytics", "appToken", "is not 12 lower-case letters and digits");
    // The key is required, so a successful read replaces the default "production". Any text is
    // accepted here, even an empty one.
    settings.analyticsEnvironment = Text(analytics, "analytics", "environment");
    ReadEventTokens(analytics, requiredEvents, settings);
    const SettingsJson& ads = Section(root, "ads");
    RejectUnknownKeys(ads, "ads", { "rewardedAdUnitId" });
    settings.rewardedAdUnitId = Text(ads, "ads", "rewardedAdUnitId");
    if (!AdService::IsAdUnitId(settings.rewardedAdUnitId))
        FailAt("ads", "rewardedAdUnitId", "is not a publisher part, \"/\" and a 10-digit unit number");
    const SettingsJson& social = Section(root, "social");
    RejectUnknownKeys(social, "social", { "appId" });
    settings.socialAppId = Text(social, "social", "appId");
    if (settings.socialAppId.empty())
        FailAt("social", "appId", "is empty");
    return settings;
}

}

std::optional<ServiceSettings> ServiceSettings::Load(const std::string& path,
    const std::vector<std::string>& requiredEvents, std::string& error)
{
    // The error_code form does not throw; a failed lookup counts as no regular file. Testing
    // before opening also keeps a FIFO from blocking the read.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error = path + ": the file is missing or is not a file";
        return std::nullopt;
    }
    auto text = FileStorage::ReadAllText(path);
    if (!text) {
        error = path + ": the file cannot be read";
        return std::nullopt;
    }
    try {
        return Read(SettingsJson::parse(*text, DuplicateKeyWatch<SettingsJson>(DuplicateSetting)), requiredEvents);
    } catch (const SettingsJson::parse_error& malformed) {
        error = path + ": malformed JSON: " + malformed.what();
    } catch (const SettingsProblem& problem) {
        error = path + ": " + problem.what();
    }
    return std::nullopt;
}

std::optional<ServiceSettings> ServiceSettings::Load(const std::string& path)
{
    std::string error;
    // The empty list stands for "any milestones", so a token missing for some milestone is not
    // noticed here.
    auto settings = Load(path, {}, error);
    if (!settings)
        Log::Write("service settings " + error);
    return settings;
}

std::string ServiceSettings::DefaultPath()
{
    return ResourceRoot::File("content/services.json");
}

std::string ServiceSettings::EventToken(const std::string& name) const
{
    for (const auto& [eventName, token] : eventTokens) {
        if (eventName == name)
            return token;
    }
    return {};
}

// "abcdef" gives "ab*** (6)". A text of one or two letters would be shown whole by that rule, so
// it becomes stars only: "ab" gives "** (2)".
std::string ServiceSettings::Shortened(const std::string& secret)
{
    if (secret.size() <= 2)
        return std::string(secret.size(), '*') + " (" + std::to_string(secret.size()) + ")";
    return secret.substr(0, 2) + "*** (" + std::to_string(secret.size()) + ")";
}
