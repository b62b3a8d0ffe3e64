/*
 * Mirrors the auto-tap buff on the card and opens its offer on a tap. ShowState asks the offer
 * afresh on enabling and on each Update, and the card keeps no copy of the buff's state. The tap
 * handler looks the offer up when it runs, so the offer may be set after Awake.
 */
#include "store/StoreAutoCard.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/AutoTapOffer.h"
#include "ui/timer/TextTimer.h"

void StoreAutoCard::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("StoreAutoCard.button", button);
    check.Require("StoreAutoCard.freeImage", freeImage);
    check.Require("StoreAutoCard.timerImage", timerImage);
    check.Require("StoreAutoCard.timerText", timerText);
    check.Require("StoreAutoCard.runningNote", runningNote);
    check.Require("StoreAutoCard.offer", offer);
}

void StoreAutoCard::Awake()
{
    clickListener = button->onClick.AddListener([this] { OpenOffer(); });
}

void StoreAutoCard::Update()
{
    ShowState();
}

void StoreAutoCard::OnEnable()
{
    ShowState();
}

void StoreAutoCard::OpenOffer()
{
    if (!offer) {
        Log::Write("StoreAutoCard: no auto-tap offer to open");
        return;
    }
    // The start button is hidden while a buff runs; a second buff on top of
    // it would double the taps.
    if (offer->IsRunning())
        return;
    offer->OpenOffer();
}

void StoreAutoCard::ShowState()
{
    if (!offer)
        return;
    // Read once, so that the badge, button, timer and note agree within one pass.
    const bool running = offer->IsRunning();
    freeImage->SetActive(!running);
    button->gameObject->SetActive(!running);
    timerImage->SetActive(running);
    runningNote->SetActive(running);
    timerText->text = running ? TextTimer::FormatTime(offer->SecondsLeft()) : "";
}
