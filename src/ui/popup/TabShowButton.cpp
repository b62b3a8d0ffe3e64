/*
 * Gives tabs their shared unselected look and reference check.
 */
#include "ui/popup/TabShowButton.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"

void TabShowButton::Off()
{
    // Null entries are skipped in both lists, so RequiredReferences names only the button and the
    // tab bar.
    for (GameObject* shown : on) {
        if (shown)
            shown->SetActive(false);
    }
    for (GameObject* hidden : off) {
        if (hidden)
            hidden->SetActive(true);
    }
}

void TabShowButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("TabShowButton.button", button);
    check.Require("TabShowButton.tabShower", tabShower);
}
