#include "platform/services/ServiceSettings.h"

#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "platform/storage/FileStorage.h"
#include "platform/storage/ResourceRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

using Json = nlohmann::ordered_json;

bool IsToken(const std::string& text, size_t length)
{
    return text.size() == length && std::all_of(text.begin(), text.end(), [](unsigned char letter) {
        return std::isdigit(letter) || (letter >= 'a' && letter <= 'z');
    });
}

struct Reader {
    const std::string& path;

    bool Fail(const std::string& field, const std::string& problem) const
    {
        Log::Write("service settings " + path + ": " + field + " " + problem);
        return false;
    }

    bool Text(const Json& parent, const char* section, const char* key, std::string& value) const
    {
        std::string field = std::string(section) + "." + key;
        auto found = parent.find(key);
        if (found == parent.end() || !found->is_string())
            return Fail(field, "is missing or not text");
        value = found->get<std::string>();
        return true;
    }

    const Json* Section(const Json& root, const char* name) const
    {
        auto found = root.find(name);
        if (found == root.end() || !found->is_object()) {
            Fail(name, "is missing or not an object");
            return nullptr;
        }
        return &*found;
    }
};

bool ReadAnalytics(const Reader& reader, const Json& root, ServiceSettings& settings)
{
    const Json* analytics = reader.Section(root, "analytics");
    if (!analytics || !reader.Text(*analytics, "analytics", "appToken", settings.analyticsAppToken)
        || !reader.Text(*analytics, "analytics", "environment", settings.analyticsEnvironment))
        return false;
    if (!IsToken(settings.analyticsAppToken, 12))
        return reader.Fail("analytics.appToken", "is not 12 lower-case letters and digits");
    auto tokens = analytics->find("eventTokens");
    if (tokens == analytics->end() || !tokens->is_object())
        return reader.Fail("analytics.eventTokens", "is missing or not an object");
    for (const auto& [name, token] : tokens->items()) {
        if (!token.is_string() || !IsToken(token.get<std::string>(), 6))
            return reader.Fail("analytics.eventTokens." + name, "is not 6 lower-case letters and digits");
        settings.eventTokens.emplace_back(name, token.get<std::string>());
    }
    return true;
}

}

std::optional<ServiceSettings> ServiceSettings::Load(const std::string& path)
{
    auto text = FileStorage::ReadAllText(path);
    if (!text)
        return std::nullopt;
    Json root = Json::parse(*text, nullptr, false);
    Reader reader { path };
    if (root.is_discarded() || !root.is_object()) {
        reader.Fail("the file", "is not a JSON object");
        return std::nullopt;
    }
    ServiceSettings settings;
    if (!ReadAnalytics(reader, root, settings))
        return std::nullopt;
    const Json* ads = reader.Section(root, "ads");
    if (!ads || !reader.Text(*ads, "ads", "rewardedAdUnitId", settings.rewardedAdUnitId))
        return std::nullopt;
    if (!AdService::IsAdUnitId(settings.rewardedAdUnitId)) {
        reader.Fail("ads.rewardedAdUnitId", "is not a publisher part, \"/\" and a 10-digit unit number");
        return std::nullopt;
    }
    const Json* social = reader.Section(root, "social");
    if (!social || !reader.Text(*social, "social", "appId", settings.socialAppId))
        return std::nullopt;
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
