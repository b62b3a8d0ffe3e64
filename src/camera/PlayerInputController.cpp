/*
 * Turns one press action and one position action into panning, cat taps and item collecting.
 * TouchPressed decides by a raycast what the press began on and records it in three flags; Update
 * ends the press on release or goes on collecting, and LateUpdate pans while the flags allow it.
 * The flags are the only link between the press event and the frame methods, so a change to one
 * has to be checked against all three.
 */
#include "camera/PlayerInputController.h"

#include "camera/CameraMove.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/input/InputAction.h"
#include "platform/input/Raycaster.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/RectTransform.h"
#include "player/Item.h"

void PlayerInputController::Awake()
{
    ClickAction = InputAction::Find("GameClick");
    ClickPosition = InputAction::Find("GameClickPosition");
}

void PlayerInputController::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("PlayerInputController.cameraMove", cameraMove);
}

void PlayerInputController::OnEnable()
{
    // The flag keeps a repeated enable from registering the listener again; OnDisable clears it so
    // that the next enable can listen anew.
    if (!ClickAction || subscribed)
        return;
    pressListener = ClickAction->performed.AddListener([this] { TouchPressed(); });
    subscribed = true;
}

void PlayerInputController::OnDisable()
{
    pressListener.Reset();
    subscribed = false;
}

void PlayerInputController::TouchPressed()
{
    Clicked = true;
    if (!ClickPosition)
        return;
    const Vector2 screen = ClickPosition->ReadValue();
    GameObject* hitObject = nullptr;
    // IsBound writes hitObject whatever it returns, so the item and UI checks further down work on
    // this same hit.
    if (IsBound(screen, hitObject)) {
        cameraCanMoveMode = true;
        if (Camera* camera = Camera::main())
            PrevClick = camera->ScreenToWorldPoint({ screen.x, screen.y, 0 });
        if (cat)
            cat->ScreenClickEvent();
        return;
    }
    cameraCanMoveMode = false;
    // The item under the press is collected at once; the flag then keeps Update collecting until
    // the release.
    if (TouchItem(hitObject))
        itemDragMode = true;
    if (IsUi(hitObject))
        Clicked = false;
}

void PlayerInputController::Update()
{
    if (ClickAction && ClickAction->WasReleasedThisFrame()) {
        itemDragMode = false;
        // Clearing Clicked is enough to stop the pan, since LateUpdate requires it;
        // cameraCanMoveMode may stay set until the next press decides it again.
        Clicked = false;
        return;
    }
    if (itemDragMode)
        ItemDrag();
}

void PlayerInputController::LateUpdate()
{
    if (Clicked && !itemDragMode && cameraCanMoveMode)
        cameraMove->Move();
}

// A swipe that began on an item collects whatever item it passes over; the
// background and the gaps between items only interrupt it for that frame.
void PlayerInputController::ItemDrag()
{
    if (!ClickPosition)
        return;
    GameObject* hitObject = nullptr;
    if (IsBound(ClickPosition->ReadValue(), hitObject) || !hitObject)
        return;
    cameraCanMoveMode = false;
    TouchItem(hitObject);
}

bool PlayerInputController::IsBound(Vector2 screenPos, GameObject*& hitObject) const
{
    hitObject = Raycast(ScreenPosToPointerData(screenPos));
    // No hit counts as background too, so whenever this is false hitObject is not null.
    return !hitObject || hitObject->layer == RenderLayers::Bound;
}

GameObject* PlayerInputController::Raycast(const PointerEventData& pointerData) const
{
    return Raycaster::Raycast(scene(), pointerData.position);
}

PointerEventData PlayerInputController::ScreenPosToPointerData(Vector2 screenPos) const
{
    PointerEventData data;
    data.position = screenPos;
    data.pressPosition = screenPos;
    return data;
}

bool PlayerInputController::TouchItem(GameObject* hitObject)
{
    auto* collector = hitObject ? hitObject->GetComponent<ItemCollector>() : nullptr;
    if (!collector)
        return false;
    collector->Touched();
    return true;
}

// UI elements carry a rectangle; the layer alone is not set on every panel.
bool PlayerInputController::IsUi(GameObject* hitObject)
{
    return hitObject && (hitObject->layer == RenderLayers::UI || hitObject->GetComponent<RectTransform>());
}
