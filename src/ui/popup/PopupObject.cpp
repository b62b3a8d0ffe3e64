/*
 * Shows and hides the popup through its object's active flag, leaving it alone when already as
 * wanted.
 */
#include "ui/popup/PopupObject.h"

#include "platform/GameObject.h"

bool PopupObject::IsActive() const
{
    return gameObject->ActiveSelf();
}

void PopupObject::ClosePopup()
{
    if (gameObject->ActiveSelf())
        gameObject->SetActive(false);
}

void PopupObject::Show()
{
    if (!gameObject->ActiveSelf())
        gameObject->SetActive(true);
}
