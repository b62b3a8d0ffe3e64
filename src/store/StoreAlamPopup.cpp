/*
 * Fills and places the one message bubble. Show passes the texts and position through Initialize
 * and then activates the background object; Hide deactivates it, which also lets the next Show
 * through.
 */
#include "store/StoreAlamPopup.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void StoreAlamPopup::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("StoreAlamPopup.requiredPopupWithBG", requiredPopupWithBG);
    check.Require("StoreAlamPopup.requiredPopup", requiredPopup);
    check.Require("StoreAlamPopup.nameText", nameText);
    check.Require("StoreAlamPopup.alramTextUI", alramTextUI);
}

void StoreAlamPopup::Show(const std::string& alramText, const std::string& itemName, Vector2 position)
{
    // A second tap keeps the first row's text and place until Hide.
    if (requiredPopupWithBG->ActiveSelf())
        return;
    Initialize(alramText, itemName, position);
    requiredPopupWithBG->SetActive(true);
}

void StoreAlamPopup::Initialize(const std::string& alramText, const std::string& itemName, Vector2 position)
{
    nameText->text = itemName;
    alramTextUI->text = alramText;
    SetRequiredPopupPosition(position);
}

void StoreAlamPopup::SetRequiredPopupPosition(Vector2 position)
{
    GameObject* parent = requiredPopup->gameObject->Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // anchoredPosition is measured inside the parent, so the screen point is converted first;
    // without a parent rect it is used unchanged.
    requiredPopup->anchoredPosition = parentRect ? parentRect->ScreenPointToLocalPoint(position) : position;
}

void StoreAlamPopup::Hide()
{
    requiredPopupWithBG->SetActive(false);
}
