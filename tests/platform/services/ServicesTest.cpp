/*
 * Tests the services a game talks to: the settings file, analytics, rewarded ads and the social
 * service. The services are driven through static functions and keep state between calls, so the
 * fixture stops or resets them and points the data path at a temporary folder before each test.
 * The tests judge them by callbacks, by the log and by the analytics file. Nothing waits: results
 * are checked straight after the calls.
 */
#include "TempFolder.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/SocialService.h"
#include "platform/storage/FileStorage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct ServicesFixture : testing::Test {
    TempFolder folder { "services" };

    void SetUp() override
    {
        Application::Reset();
        // Set after the reset, so that analytics writes into this test's own folder.
        Application::SetPersistentDataPath(folder.Path().string());
        AnalyticsService::Stop();
        AdService::Reset();
        SocialService::Reset();
        Log::Clear();
    }
    void TearDown() override
    {
        AnalyticsService::Stop();
        Application::Reset();
    }

    // Reads the analytics file back as one string per line. A file that can't be read counts as
    // empty text, which gives no lines.
    std::vector<std::string> AnalyticsLines() const
    {
        std::vector<std::string> lines;
        std::istringstream text(FileStorage::ReadAllText(AnalyticsService::LogPath()).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(ServicesFixture, GameSettingsFileHoldsWellFormedTokens)
{
    auto settings = ServiceSettings::Load(ServiceSettings::DefaultPath());
    ASSERT_TRUE(settings);
    // The sizes match the 12 and 6 characters that loading demands, as the malformed cases below
    // show.
    EXPECT_EQ(settings->analyticsAppToken.size(), 12u);
    EXPECT_EQ(settings->analyticsEnvironment, "production");
    EXPECT_EQ(settings->eventTokens.front().first, "TrackRunEvent");
    EXPECT_EQ(settings->EventToken("TrackEnd").size(), 6u);
    EXPECT_EQ(settings->EventToken("TrackNothing"), "");
    EXPECT_EQ(settings->rewardedAdUnitId.size(), 38u);
    EXPECT_FALSE(settings->socialAppId.empty());
}

// Starts from the good settings and spoils one value per case. The pointer either replaces an
// existing value or adds a new key, as with /analytic, and the log must then name the path, the
// section and the field.
TEST_F(ServicesFixture, MalformedSettingsNameTheFieldAndLoadNothing)
{
    nlohmann::json good = nlohmann::json::parse(*FileStorage::ReadAllText(ServiceSettings::DefaultPath()));
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* where;
    } cases[] = {
        { "/analytics/appToken", "short", "analytics, field \"appToken\": is not 12" },
        { "/analytics/eventTokens/TrackEnd", "END001", "analytics.eventTokens, field \"TrackEnd\": is not 6" },
        { "/analytics/environment", 3, "analytics, field \"environment\": expected a text" },
        { "/ads/rewardedAdUnitId", "publisher/12345", "ads, field \"rewardedAdUnitId\"" },
        { "/social", "none", "the file, field \"social\": expected an object" },
        { "/social/appID", "nyangjip-local", "social, field \"appID\": unknown field" },
        { "/analytic", nlohmann::json::object(), "the file, field \"analytic\": unknown field" },
    };
    std::string path = folder.File("services.json");
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.where);
        nlohmann::json broken = good;
        broken[nlohmann::json::json_pointer(entry.pointer)] = entry.value;
        FileStorage::WriteAllText(path, broken.dump());
        // Cleared so that the message found below comes from this load.
        Log::Clear();
        EXPECT_EQ(ServiceSettings::Load(path), std::nullopt);
        EXPECT_TRUE(Log::Contains("service settings " + path + ": " + entry.where));
    }
}

TEST_F(ServicesFixture, EveryMilestoneTheGameSendsNeedsATokenAndNoOtherIsNamed)
{
    const std::vector<std::string> milestones { "TrackRunEvent", "TrackEnd" };
    std::string path = folder.File("services.json");
    nlohmann::json settings = nlohmann::json::parse(*FileStorage::ReadAllText(ServiceSettings::DefaultPath()));
    // A reference into settings: the edits to tokens below change what the next settings.dump()
    // writes.
    auto& tokens = settings["analytics"]["eventTokens"];
    tokens = { { "TrackRunEvent", "run001" }, { "TrackEnd", "end001" } };
    FileStorage::WriteAllText(path, settings.dump());
    std::string error;
    EXPECT_TRUE(ServiceSettings::Load(path, milestones, error)) << error;

    tokens.erase("TrackEnd");
    FileStorage::WriteAllText(path, settings.dump());
    EXPECT_EQ(ServiceSettings::Load(path, milestones, error), std::nullopt);
    EXPECT_EQ(error, path + ": analytics.eventTokens, field \"TrackEnd\": missing: the game sends this milestone");

    tokens["TrackEnd"] = "end001";
    // TrackEnd is back, so the extra name is the one thing wrong in the file.
    tokens["TrackEndd"] = "end002";
    FileStorage::WriteAllText(path, settings.dump());
    EXPECT_EQ(ServiceSettings::Load(path, milestones, error), std::nullopt);
    EXPECT_EQ(error, path + ": analytics.eventTokens, field \"TrackEndd\": unknown milestone");

    FileStorage::WriteAllText(path, "{\"analytics\": ");
    EXPECT_EQ(ServiceSettings::Load(path, milestones, error), std::nullopt);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // parser's own details free.
    EXPECT_EQ(error.rfind(path + ": malformed JSON", 0), 0u) << error;

    EXPECT_EQ(ServiceSettings::Load(folder.File("none.json"), milestones, error), std::nullopt);
    EXPECT_EQ(error, folder.File("none.json") + ": the file is missing or is not a file");
}

// Sends one event before Start and three after it, with a restart between, to show what is
// dropped, what is appended and what is reported once.
TEST_F(ServicesFixture, AnalyticsAppendsOneJsonLinePerEventInTheDataFolder)
{
    std::vector<std::string> tracked;
    int attributions = 0;
    AnalyticsConfig config {
        .appToken = "nyangjip2026",
        .eventTokens = { { "TrackRunEvent", "run001" }, { "TrackEnd", "end001" } },
        .attributionChanged =
            [&attributions](const AnalyticsAttribution& attribution) {
                ++attributions;
                EXPECT_EQ(attribution.trackerName, "Organic");
            },
        .eventSucceeded = [&tracked](const AnalyticsResult& result) { tracked.push_back(*result.eventToken); },
    };
    // Not started yet, so this event must be dropped and leave no line in the file.
    AnalyticsService::TrackEvent("run001");
    // Tokens are the account's: the log shows them shortened, never whole.
    EXPECT_TRUE(Log::Contains("analytics event ru*** (6) dropped"));
    EXPECT_FALSE(Log::Contains("run001"));

    AnalyticsService::Start(config);
    AnalyticsService::TrackEvent("run001");
    AnalyticsService::TrackEvent("end001");
    // Stopping and starting again must append to the same file and not report the attribution a
    // second time.
    AnalyticsService::Stop();
    AnalyticsService::Start(config);
    AnalyticsService::TrackEvent("zzz999");

    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    // ordered_json keeps the keys as written in the file; plain json would sort them and hide a
    // wrong order.
    auto first = nlohmann::ordered_json::parse(lines[0]);
    std::vector<std::string> keys;
    for (const auto& item : first.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string> { "time", "name", "token" }));
    EXPECT_EQ(first["name"], "TrackRunEvent");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["token"], "end001");
    // zzz999 is not in eventTokens, so the event is still written, with an empty name.
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "");
    EXPECT_EQ(tracked, (std::vector<std::string> { "run001", "end001", "zzz999" }));
    EXPECT_EQ(attributions, 1);
}

// Two loads fail and leave loaded null: one comes before Initialize, one has a malformed unit. The
// third gives an ad that can be shown once.
TEST_F(ServicesFixture, RewardedAdLoadsOnlyAfterInitialisationForAWellFormedUnit)
{
    std::vector<std::string> failures;
    std::shared_ptr<RewardedAd> loaded;
    auto onLoaded = [&loaded](std::shared_ptr<RewardedAd> ad) { loaded = std::move(ad); };
    auto onFailed = [&failures](const std::string& error) { failures.push_back(error); };
    std::string unit = "nyangjip-local-pub-00000000/0000000001";

    AdService::LoadRewardedAd(unit, onLoaded, onFailed);
    bool completed = false;
    AdService::Initialize([&completed] { completed = true; });
    AdService::LoadRewardedAd("nyangjip/12", onLoaded, onFailed);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(completed);
    AdService::LoadRewardedAd(unit, onLoaded, onFailed);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->AdUnitId(), unit);
    // The response goes to the log, so it names the unit shortened.
    EXPECT_EQ(loaded->ResponseInfo().find(unit), std::string::npos);
    // The short form is the first two characters and the length: this unit has 38 characters, the
    // malformed one 11.
    EXPECT_NE(loaded->ResponseInfo().find("ny*** (38)"), std::string::npos);
    EXPECT_EQ(failures,
        (std::vector<std::string> { "the advertising service is not initialised",
            "the ad unit id ny*** (11) is malformed" }));

    int rewards = 0;
    int closes = 0;
    auto closedListener = loaded->onAdFullScreenContentClosed.AddListener([&closes] { ++closes; });
    auto failedListener = loaded->onAdFullScreenContentFailed.AddListener(
        [&failures](std::string error) { failures.push_back(error); });
    loaded->Show([&rewards] { ++rewards; });
    // The second Show reports a failure through onAdFullScreenContentFailed, and neither rewards
    // nor closes again.
    loaded->Show([&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(failures.back(), "the ad was already shown");
}

TEST_F(ServicesFixture, SocialServiceHideCallbackTellsWhetherTheGameIsShown)
{
    std::vector<bool> shown;
    bool initialised = false;
    // The first callback reads IsInitialized itself, so the state must already be set when it
    // runs.
    SocialService::Initialize(
        "nyangjip-local", [&initialised] { initialised = SocialService::IsInitialized(); },
        [&shown](bool isGameShown) { shown.push_back(isGameShown); });
    EXPECT_TRUE(initialised);
    SocialService::ActivateApp();
    EXPECT_TRUE(SocialService::IsActivated());
    // The callback gets the opposite of the argument: hidden true arrives as shown false.
    SocialService::SetGameHidden(true);
    SocialService::SetGameHidden(false);
    EXPECT_EQ(shown, (std::vector<bool> { false, true }));

    // Reset drops the hide callback, so the next change is logged instead of delivered.
    SocialService::Reset();
    SocialService::SetGameHidden(true);
    EXPECT_TRUE(Log::Contains("[social] nothing listens for the game being hidden"));
    SocialService::Initialize("", nullptr, nullptr);
    EXPECT_FALSE(SocialService::IsInitialized());
    // Activation needs an initialised service, so this call must change nothing.
    SocialService::ActivateApp();
    EXPECT_FALSE(SocialService::IsActivated());
}

}
