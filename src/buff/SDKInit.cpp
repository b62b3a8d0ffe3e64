/*
 * Starts the social service and then the analytics service, once per launch, guarded by a static
 * flag. Awake activates the social service if it is already up, or else initializes it with
 * callbacks that activate it later and stop or restart the game clock. The analytics service gets
 * one configuration filled from the settings. Its callbacks change no game state: they turn
 * reports into log lines.
 */
#include "buff/SDKInit.h"

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/SocialService.h"

namespace Game::SDK {

namespace {

    // An absent value writes no line at all, so a label missing from the log means the report
    // lacked that field. A present but empty string still writes its label.
    void LogField(const char* label, const std::optional<std::string>& value)
    {
        if (value)
            Log::Write(label + *value);
    }

    // Tokens are the account's: the log shows them shortened.
    void LogToken(const char* label, const std::optional<std::string>& token)
    {
        if (token)
            Log::Write(label + ServiceSettings::Shortened(*token));
    }

    void LogEventResult(const AnalyticsResult& result)
    {
        LogField("Message: ", result.message);
        LogField("Timestamp: ", result.timestamp);
        LogField("Adid: ", result.adid);
        LogToken("EventToken: ", result.eventToken);
        LogField("CallbackId: ", result.callbackId);
        LogField("JsonResponse: ", result.jsonResponse);
    }

    // Session reports are logged without the event token and callback id, which only the event
    // reports write.
    void LogSessionResult(const AnalyticsResult& result)
    {
        LogField("Message: ", result.message);
        LogField("Timestamp: ", result.timestamp);
        LogField("Adid: ", result.adid);
        LogField("JsonResponse: ", result.jsonResponse);
    }

    const char* FlagText(bool flag)
    {
        return flag ? "True" : "False";
    }

}

void SDKInit::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("SDKInit.settings", settings);
}

void SDKInit::Awake()
{
    // The flag is static, so a component built with a later scene returns here instead of starting
    // the services twice.
    if (initialized)
        return;
    // Set before anything starts, so a failed start is not repeated by a later Awake until
    // ForgetLaunch clears the flag.
    initialized = true;
    // ForgetLaunch clears only this class's flag, so the social service may still be up on the
    // next Awake; it is then activated without a second Initialize.
    if (SocialService::IsInitialized()) {
        SocialService::ActivateApp();
    } else {
        SocialService::Initialize(settings->socialAppId, InitCallback, OnHideGame);
    }
    // Analytics does not depend on the social service's outcome: it starts in both branches,
    // without checking whether InitCallback has succeeded.
    AnalyticsInit(*settings);
}

void SDKInit::InitCallback()
{
    // The callback receives no result, so success is read back from the service. A failure is
    // logged and the app is not activated.
    if (!SocialService::IsInitialized()) {
        Log::Write("Failed to Initialize the social service");
        return;
    }
    SocialService::ActivateApp();
}

// While the social service covers the game, every game-time wait stands still.
void SDKInit::OnHideGame(bool isGameShown)
{
    // The scale is set, not restored: it becomes 1 when the game is shown again, whatever it was
    // before.
    Time::timeScale = isGameShown ? 1.0f : 0.0f;
}

void SDKInit::AnalyticsInit(const ServiceSettings& settings)
{
    Log::Write("Analytics start requested by the game");
    AnalyticsConfig config;
    config.appToken = settings.analyticsAppToken;
    config.environment = "production";
    config.logLevel = AnalyticsLogLevel::Verbose;
    config.logSink = [](const std::string& line) { Log::Write(line); };
    config.eventTokens = settings.eventTokens;
    config.attributionChanged = AttributionChangedCallback;
    config.eventSucceeded = EventSuccessCallback;
    config.eventFailed = EventFailureCallback;
    config.sessionSucceeded = SessionSuccessCallback;
    config.sessionFailed = SessionFailureCallback;
    config.deferredDeeplink = DeferredDeeplinkCallback;
    // The configuration is moved into the service, so every field has to be filled in before this
    // call.
    AnalyticsService::Start(std::move(config));
}

void SDKInit::AttributionChangedCallback(const AnalyticsAttribution& attribution)
{
    Log::Write("Attribution changed!");
    LogField("Tracker name: ", attribution.trackerName);
    // Goes through LogToken and not LogField, so that the full token stays out of the log.
    LogToken("Tracker token: ", attribution.trackerToken);
    LogField("Network: ", attribution.network);
    LogField("Campaign: ", attribution.campaign);
    LogField("Adgroup: ", attribution.adgroup);
    LogField("Creative: ", attribution.creative);
    LogField("Click label: ", attribution.clickLabel);
    LogField("ADID: ", attribution.adid);
}

void SDKInit::EventSuccessCallback(const AnalyticsResult& result)
{
    Log::Write("Event tracked successfully!");
    LogEventResult(result);
}

void SDKInit::EventFailureCallback(const AnalyticsResult& result)
{
    Log::Write("Event tracking failed!");
    LogEventResult(result);
    // The explicit std::string is needed because two C strings cannot be joined with a plus sign.
    Log::Write(std::string("WillRetry: ") + FlagText(result.willRetry));
}

void SDKInit::SessionSuccessCallback(const AnalyticsResult& result)
{
    Log::Write("Session tracked successfully!");
    LogSessionResult(result);
}

void SDKInit::SessionFailureCallback(const AnalyticsResult& result)
{
    Log::Write("Session tracking failed!");
    LogSessionResult(result);
    Log::Write(std::string("WillRetry: ") + FlagText(result.willRetry));
}

void SDKInit::DeferredDeeplinkCallback(const std::optional<std::string>& deeplink)
{
    Log::Write("Deferred deeplink reported!");
    // LogField would stay silent on an absent link; here its absence gets a line of its own.
    if (!deeplink) {
        Log::Write("Deeplink URL is null!");
        return;
    }
    Log::Write("Deeplink URL: " + *deeplink);
}

void SDKInit::ForgetLaunch()
{
    initialized = false;
}

} // namespace Game::SDK
