/*
 * Passes a set amount, 10 unless changed, to the player's experience update on each click.
 */
#include "debug/ExpGetButton.h"

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "player/Player.h"

void ExpGetButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ExpGetButton.button", button);
}

void ExpGetButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { GetExp(); });
}

void ExpGetButton::GetExp()
{
    // The player is looked up at click time, so the button can be created before one exists.
    if (!Player::Instance) {
        Log::Write("ExpGetButton: there is no player");
        return;
    }
    Player::Instance->UpdateExp(expAmount);
}
