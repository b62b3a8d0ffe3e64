/*
 * Each click flips a local flag, hands the new value to the player when there is one, and relabels
 * the button.
 */
#include "debug/DrillButton.h"

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Player.h"

void DrillButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("DrillButton.button", button);
    check.Require("DrillButton.text", text);
}

void DrillButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { DrillOnOff(); });
}

void DrillButton::DrillOnOff()
{
    // The old value drives all the updates: from false, the player's flag and drillOn become true
    // and the label offers switching off.
    const bool wasOn = drillOn;
    if (Player::Instance)
        Player::Instance->electricDrillUse = !wasOn;
    else
        Log::Write("DrillButton: there is no player");
    drillOn = !wasOn;
    text->text = wasOn ? "전기 드릴\n 켜기" : "전기 드릴\n 끄기";
}
