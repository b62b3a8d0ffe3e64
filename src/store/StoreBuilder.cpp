#include "store/StoreBuilder.h"

#include "content/StoreRowTable.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "store/SellingItem.h"
#include "store/StoreManager.h"
#include "store/UI_NoCoinPopup.h"
#include "ui/UIManager.h"
#include "ui/views/PopupViews.h"

StoreManager* BuildStore(Scene& scene, const StoreRowTable& rows)
{
    GameObject* store = scene.CreateObject("Store");
    auto* manager = store->AddComponent<StoreManager>();
    for (const auto& row : rows.rows) {
        GameObject* object = store->CreateChild(row.itemSO->itemName);
        auto* selling = object->AddComponent<SellingItem>();
        selling->itemSO = row.itemSO;
        selling->Opend = row.Opend;
        manager->sellingItemInfos.push_back({ row.itemSO->itemType, selling });
    }
    return manager;
}

UI_NoCoinPopup* BuildNoCoinPopup(GameObject& popups, UIManager& ui)
{
    NoCoinPopupShell shell = BuildNoCoinPopupShell(popups);
    auto* popup = shell.root->AddComponent<UI_NoCoinPopup>();
    popup->popup = shell.root;
    popup->button = shell.confirm;
    popup->coinString = "코인이 부족해요!";
    ui.noCoinPopup = popup;
    return popup;
}
