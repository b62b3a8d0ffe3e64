#include "ui/popup/ClosePopUp.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"

// Bound through the virtual call so that a subclass's Close runs.
void ClosePopUp::Awake()
{
    closeListener = closeButton->onClick.AddListener([this] { Close(); });
}

void ClosePopUp::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ClosePopUp.closeButton", closeButton);
    check.Require("ClosePopUp.targetClose", targetClose);
}

void ClosePopUp::Close()
{
    targetClose->SetActive(false);
}
