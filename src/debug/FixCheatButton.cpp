/*
 * Wires a click on its own object's button to the static free-mode switch, so no manager instance
 * is needed.
 */
#include "debug/FixCheatButton.h"

#include "debug/DebugManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

void FixCheatButton::Awake()
{
    button = gameObject->GetComponent<Button>();
    if (!button) {
        Log::Write("FixCheatButton: no button on " + gameObject->name);
        return;
    }
    clickListener = button->onClick.AddListener([this] { Click(); });
}

void FixCheatButton::Click()
{
    DebugManager::FixCheat();
}
