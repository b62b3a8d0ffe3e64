#include "craft/UI_Info.h"

#include "content/ItemSO.h"
#include "craft/CraftGuide.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Korean names count characters, not bytes.
size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

void SetShown(Button* button, bool shown)
{
    if (button)
        button->gameObject->SetActive(shown);
}

}

void UI_Info::Awake()
{
    if (buyBtn)
        buyListener = buyBtn->onClick.AddListener([this] { GoToStore(); });
    if (craftBtn)
        craftListener = craftBtn->onClick.AddListener([this] { GoToCraft(); });
}

void UI_Info::ShowAndInitialize(const ItemSO* item, Vector2 screenPosition)
{
    if (!item)
        return;
    Initialize(item);
    SetPosition(screenPosition);
    Show();
}

void UI_Info::Initialize(const ItemSO* item)
{
    itemSO = item;
    SetText(item->itemName);
    SelectButton(item->supplierType);
}

void UI_Info::SetText(const std::string& name)
{
    if (!nameText)
        return;
    nameText->text = name;
    size_t length = CharacterCount(name);
    if (length > 16)
        nameText->fontSize = 40;
    else if (length < 8)
        nameText->fontSize = 70;
    else
        nameText->fontSize = 50;
}

void UI_Info::SelectButton(Supplier supplier)
{
    switch (supplier) {
    case Supplier::None:
        SetShown(buyBtn, false);
        SetShown(craftBtn, false);
        break;
    case Supplier::Store:
        SetShown(buyBtn, true);
        SetShown(craftBtn, false);
        break;
    case Supplier::Craft:
        SetShown(buyBtn, false);
        SetShown(craftBtn, true);
        break;
    }
}

void UI_Info::SetPosition(Vector2 screenPosition)
{
    if (!infoPopup)
        return;
    GameObject* parent = infoPopup->gameObject->Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    infoPopup->anchoredPosition = parentRect ? parentRect->ScreenPointToLocalPoint(screenPosition) : screenPosition;
}

void UI_Info::Show()
{
    if (popupContainer)
        popupContainer->SetActive(true);
}

void UI_Info::Hide()
{
    if (popupContainer)
        popupContainer->SetActive(false);
}

void UI_Info::GoToStore()
{
    Hide();
    // FIXME: open the store's ingredient page through storeGuide once the store exists.
    Log::Write("the store is not open yet");
}

void UI_Info::GoToCraft()
{
    Hide();
    if (craftGuide && itemSO)
        craftGuide->ShowCraft(itemSO);
}
