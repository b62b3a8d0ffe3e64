/*
 * Turns milestone calls into analytics events. Each milestone's method passes a fixed name to
 * Send, which looks up its token in the settings and hands that to AnalyticsService. Awake lets
 * one instance stand, and the static runEventSent outlives scenes, so the run event is tried once
 * until ForgetLaunch clears the flag.
 */
#include "buff/AnalyticsEventManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ServiceSettings.h"

AnalyticsEventManager* AnalyticsEventManager::Instance = nullptr;

AnalyticsEventManager::~AnalyticsEventManager()
{
    // A duplicate that is destroyed must leave the pointer to the standing sender alone.
    if (Instance == this)
        Instance = nullptr;
}

void AnalyticsEventManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("AnalyticsEventManager.settings", settings);
}

// A second sender in the same launch would send the run event twice.
void AnalyticsEventManager::Awake()
{
    if (Instance && Instance != this) {
        Log::Write("AnalyticsEventManager: a sender already runs; this one goes");
        if (Scene* scene = Scene::Current())
            scene->Destroy(gameObject);
        return;
    }
    Instance = this;
}

void AnalyticsEventManager::Start()
{
    // Keeps a duplicate turned away in Awake from sending anything if its Start still runs.
    if (Instance != this)
        return;
    TrackRunEvent();
}

void AnalyticsEventManager::TrackRunEvent()
{
    if (runEventSent)
        return;
    // Set before Send, so a missing token also uses up the launch's one attempt.
    runEventSent = true;
    Send("TrackRunEvent");
}

void AnalyticsEventManager::TrackCompleteTutorial1()
{
    // The string is the key for the token lookup, so it must match the settings' name for the
    // milestone.
    Send("TrackCompleteTutorial1");
}

void AnalyticsEventManager::TrackCompleteTutorial3()
{
    Send("TrackCompleteTutorial3");
}

void AnalyticsEventManager::TrackOpenLivingRoom()
{
    Send("TrackOpenLivingRoom");
}

void AnalyticsEventManager::TrackRepairAllFurnitureInRoom()
{
    Send("TrackRepairAllFurnitureInRoom");
}

void AnalyticsEventManager::TrackEnd()
{
    Send("TrackEnd");
}

void AnalyticsEventManager::TrackRoomQuestClear()
{
    Send("TrackRoomQuestClear");
}

void AnalyticsEventManager::ForgetLaunch()
{
    runEventSent = false;
}

void AnalyticsEventManager::Send(const std::string& milestone) const
{
    // Null settings give an empty token and end in the same log line as a milestone without one.
    std::string token = settings ? settings->EventToken(milestone) : std::string();
    if (token.empty()) {
        Log::Write("AnalyticsEventManager: no token for " + milestone + "; nothing is sent");
        return;
    }
    AnalyticsService::TrackEvent(token);
}
