/*
 * Switches the menu button between its free and timer badges. The manager's start event brings up
 * the timer badge and starts the text's countdown; the text's end event brings the free badge
 * back. The tap is separate from both: it only opens the offer, and the buff itself is started
 * elsewhere.
 */
#include "buff/ADMenuButton.h"

#include "buff/ADManager.h"
#include "buff/ADTextTimer.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupObject.h"

void ADMenuButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ADMenuButton.button", button);
    check.Require("ADMenuButton.AdPanel", AdPanel);
    check.Require("ADMenuButton.textTimer", textTimer);
    check.Require("ADMenuButton.timerImage", timerImage);
    check.Require("ADMenuButton.freeImage", freeImage);
    check.Require("ADMenuButton.adManager", adManager);
}

void ADMenuButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { ShowAd(); });
    startListener = adManager->OnStartAd.AddListener([this] { ShowTimerView(); });
    endListener = textTimer->OnEndTimer.AddListener([this] { EndAdBuff(); });
    // The badges begin in the no-buff state; a buff that resumes later switches them through
    // OnStartAd.
    ShowFreeImage();
    HideTimerImage();
}

// An offer built as a popup pops in with its sound; any other object just shows.
void ADMenuButton::ShowAd()
{
    if (auto* popup = AdPanel->GetComponent<PopupObject>()) {
        popup->Show();
        return;
    }
    AdPanel->SetActive(true);
}

void ADMenuButton::ShowTimerView()
{
    HideFreeImage();
    // ShowTimer drops a countdown that is still running, so a repeated start event leaves just
    // one.
    textTimer->ShowTimer();
    ShowTimerImage();
}

void ADMenuButton::EndAdBuff()
{
    ShowFreeImage();
    HideTimerImage();
}

void ADMenuButton::ShowFreeImage()
{
    freeImage->SetActive(true);
}

void ADMenuButton::HideFreeImage()
{
    freeImage->SetActive(false);
}

void ADMenuButton::ShowTimerImage()
{
    timerImage->SetActive(true);
}

void ADMenuButton::HideTimerImage()
{
    timerImage->SetActive(false);
}

void ADMenuButton::Show()
{
    gameObject->SetActive(true);
}

void ADMenuButton::Hide()
{
    gameObject->SetActive(false);
}
