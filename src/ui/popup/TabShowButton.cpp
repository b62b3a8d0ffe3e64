#include "ui/popup/TabShowButton.h"

#include "platform/GameObject.h"

void TabShowButton::Off()
{
    for (GameObject* shown : on) {
        if (shown)
            shown->SetActive(false);
    }
    for (GameObject* hidden : off) {
        if (hidden)
            hidden->SetActive(true);
    }
}
