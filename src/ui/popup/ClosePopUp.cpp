#include "ui/popup/ClosePopUp.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

// Bound through the virtual call so that a subclass's Close runs.
void ClosePopUp::Awake()
{
    if (!closeButton) {
        Log::Write("ClosePopUp: " + gameObject->name + " has no close button");
        return;
    }
    closeListener = closeButton->onClick.AddListener([this] { Close(); });
}

void ClosePopUp::Close()
{
    if (!targetClose) {
        Log::Write("ClosePopUp: " + gameObject->name + " has nothing to close");
        return;
    }
    targetClose->SetActive(false);
}
