/*
 * Turns a press of the offer's confirm button into a buff request to the shared ADManager, then
 * closes the offer.
 */
#include "buff/ADPopup.h"

#include "buff/ADManager.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "ui/popup/ClosePopUp.h"

void ADPopup::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ADPopup.button", button);
    check.Require("ADPopup.rewardedAdService", rewardedAdService);
    check.Require("ADPopup.closePopUp", closePopUp);
}

void ADPopup::Awake()
{
    clickListener = button->onClick.AddListener([this] { ClickAd(); });
}

void ADPopup::ClickAd()
{
    ADManager* manager = ADManager::Instance;
    // Starting over a running buff would double the taps; such a press also leaves the offer open.
    if (!manager || manager->IsBuff)
        return;
    manager->StartAdBuff();
    closePopUp->Close();
}
