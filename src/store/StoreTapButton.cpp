/*
 * Turns a press on the tab into a request to the guide and switches the tab between its active and
 * inactive looks.
 */
#include "store/StoreTapButton.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "store/StoreGuide.h"

void StoreTapButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { OnTap(); });
}

void StoreTapButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("StoreTapButton.button", button);
    check.Require("StoreTapButton.storeGuide", storeGuide);
}

void StoreTapButton::OnTap()
{
    storeGuide->ShowType(type);
    On();
}

// The off look stays active underneath, since the on look is drawn over it.
void StoreTapButton::On()
{
    for (GameObject* object : on)
        object->SetActive(true);
}

void StoreTapButton::Off()
{
    for (GameObject* object : on)
        object->SetActive(false);
    for (GameObject* object : off)
        object->SetActive(true);
}
