#pragma once

#include "camera/ScreenClickReceiver.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"
#include "platform/PointerEventData.h"

class CameraMove;
class GameObject;
class InputAction;

// The game-wide touch handler: a press on the background pans the camera
// while it is dragged and counts as a tap on the cat; a press on a dropped
// item collects it and every item the finger then slides over.
class PlayerInputController : public Component {
public:
    // Looked up by name at creation ("GameClick", "GameClickPosition").
    InputAction* ClickAction = nullptr;
    InputAction* ClickPosition = nullptr;
    // The world point under the finger when the current press on the background began.
    Vector3 PrevClick;
    CameraMove* cameraMove = nullptr;
    // The current press began on the background, so dragging pans the camera.
    bool cameraCanMoveMode = false;
    // The current press is collecting items.
    bool itemDragMode = false;
    // A press is in progress that may pan the camera.
    bool Clicked = false;
    // The cat, which counts a press on the background as a tap on itself.
    ScreenClickReceiver* cat = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void TouchPressed();
    bool IsBound(Vector2 screenPos, GameObject*& hitObject) const;
    GameObject* Raycast(const PointerEventData& pointerData) const;
    PointerEventData ScreenPosToPointerData(Vector2 screenPos) const;
    void ItemDrag();

private:
    // Collects the item on the object, if it is one; true when it was.
    static bool TouchItem(GameObject* hitObject);
    static bool IsUi(GameObject* hitObject);

    // The press action outlives every scene, so the listener goes with the controller.
    Subscription pressListener;
    bool subscribed = false;
};
