#include "buff/AdPanel.h"

#include "buff/ADManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupObject.h"
#include "ui/timer/TextTimer.h"

void AdPanel::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("AdPanel.skipButton", skipButton);
    check.Require("AdPanel.textTimer", textTimer);
}

void AdPanel::Awake()
{
    skipListener = skipButton->onClick.AddListener([this] { CloseAd(); });
}

// Built as a popup the panel pops in with its sound. Shown again while it is
// open, the countdown starts over rather than running twice.
void AdPanel::Show()
{
    if (auto* popup = gameObject->GetComponent<PopupObject>())
        popup->Show();
    else
        gameObject->SetActive(true);
    textTimer->StopAllSequences();
    textTimer->ShowTimer(countdownSeconds);
}

void AdPanel::CloseAd()
{
    textTimer->EndTimer();
    if (auto* popup = gameObject->GetComponent<PopupObject>())
        popup->ClosePopup();
    else
        gameObject->SetActive(false);
    ADManager* manager = ADManager::Instance;
    if (!manager) {
        Log::Write("AdPanel: no buff manager to start the buff");
        return;
    }
    // A second buff over a running one would tap twice as fast.
    if (manager->IsBuff) {
        Log::Write("AdPanel: a buff is already running");
        return;
    }
    manager->StartAdBuff();
}

bool AdPanel::IsRunning() const
{
    return ADManager::Instance && ADManager::Instance->IsBuff;
}

float AdPanel::SecondsLeft() const
{
    return ADManager::Instance ? ADManager::Instance->currentTime : 0;
}
