#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/popup/ItemInfoShower.h"
#include "ui/popup/NoCoinShower.h"

class EditModeEnterArrow;
class GameObject;
class PopupObject;
class RectTransform;
class RewardIconMaker;
class UI_CleanTrash;
class UI_FurnitureBuild;
class UI_SetLockAlarm;
class UI_UnlockRoomPopup;

// The UI hub: the shared popups, the popups open in each role, and the screen
// anchors to which rewards fly.
class UIManager : public Component {
public:
    static UIManager* Instance;

    EditModeEnterArrow* enterArrow = nullptr;
    UI_UnlockRoomPopup* unlockRoomPopup = nullptr;
    NoCoinShower* noCoinPopup = nullptr;
    ItemInfoShower* infoPopup = nullptr;
    // The repair popup while it is open.
    PopupObject* fixPopup = nullptr;
    // The crafting popup while it is open.
    PopupObject* craftPopup = nullptr;
    // The popup last opened from a menu button.
    PopupObject* popup = nullptr;
    // The short notice shown when a quest is completed.
    GameObject* questAlarmPopup = nullptr;
    ::UI_FurnitureBuild* UI_FurnitureBuild = nullptr;
    ::UI_CleanTrash* UI_CleanTrash = nullptr;
    ::UI_SetLockAlarm* UI_SetLockAlarm = nullptr;
    RewardIconMaker* rewardIconMaker = nullptr;
    RectTransform* coinHolderRect = nullptr;
    RectTransform* inventoryHolderRect = nullptr;
    RectTransform* levelHolderRect = nullptr;
    RectTransform* craftHolderRect = nullptr;
    // Computed: where the inventory and coin rectangles lie in the world.
    Vector3 inventoryWorld;
    Vector3 coinWorld;

    UIManager();
    ~UIManager() override;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void CaculateWorldPos();
    void SetFixopup(PopupObject* target);
    void SetCraftPopup(PopupObject* target);
    void SetCurrentPopup(PopupObject* target);
    void HideCurrentPopup();
    void UpdateActivePopup();
    RectTransform* GetTargetRect(ItemCategory itemCategory) const;
    Vector3 GetWorldPos(ItemCategory itemCategory);
    void ShowQuestAlarmPopup();

    // The screen point (pixels, y down) of a rectangle's pivot.
    static Vector2 ScreenPositionOf(const RectTransform& rect);

private:
    Sequence questAlarmAnim();
};
