#pragma once

#include <string>

#include "house/FinishedRoomMilestoneSink.h"
#include "house/LivingRoomMilestoneSink.h"
#include "onboarding/EndingReport.h"
#include "platform/Component.h"
#include "player/Player.h"

struct ServiceSettings;

// Sends the progress milestones to the analytics service, one fixed token
// each, taken from content/services.json. One sender lives per launch: the
// run event goes out once even when the game scene is built again.
class AnalyticsEventManager : public Component,
                              public TutorialMilestoneSink,
                              public LivingRoomMilestoneSink,
                              public FinishedRoomMilestoneSink,
                              public EndingReport {
public:
    static AnalyticsEventManager* Instance;

    // The account settings the tokens come from; the scene's content owns them.
    const ServiceSettings* settings = nullptr;

    ~AnalyticsEventManager() override;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    void Start() override;

    void TrackRunEvent();
    void TrackCompleteTutorial1() override;
    void TrackCompleteTutorial3() override;
    void TrackOpenLivingRoom() override;
    void TrackRepairAllFurnitureInRoom() override;
    void TrackEnd() override;
    // No game flow sends it; the token is kept for the account's event list.
    void TrackRoomQuestClear();

    // A new launch of the app (each host is one): the run event may go out again.
    static void ForgetLaunch();

private:
    void Send(const std::string& milestone) const;

    static inline bool runEventSent = false;
};
