#include "store/SellingItem.h"

#include "platform/GameObject.h"

void SellingItem::Open(bool isNew)
{
    Opend = true;
    if (OffObject)
        OffObject->SetActive(false);
    if (!isNew) {
        HideNew();
        return;
    }
    if (newObject)
        newObject->SetActive(true);
}

void SellingItem::HideNew()
{
    if (newObject)
        newObject->SetActive(false);
    IsNew = false;
}
