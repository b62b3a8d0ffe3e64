/*
 * Listens to both buttons from Awake on, so they must be assigned before it runs; if one is
 * missing, neither is connected.
 */
#include "app/demo/DemoPopup.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

void DemoPopup::Awake()
{
    if (!openButton || !closeButton) {
        Log::Write("DemoPopup: " + gameObject->name + " lacks a button");
        return;
    }
    openListener = openButton->onClick.AddListener([this] { gameObject->SetActive(!gameObject->ActiveSelf()); });
    closeListener = closeButton->onClick.AddListener([this] { gameObject->SetActive(false); });
}
