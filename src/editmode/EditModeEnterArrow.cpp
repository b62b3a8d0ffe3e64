/*
 * Runs a press-and-hold timer as a frame sequence that fills a gauge image and, when full, hands
 * the target furniture to edit mode. TryToEnter stores the target and starts the sequence;
 * CancelEnter stops it. Showing the gauge is a separate call, while completing and cancelling both
 * empty and hide it. The picture's active state doubles as the shown flag.
 */
#include "editmode/EditModeEnterArrow.h"

#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModePreview.h"
#include "house/Furniture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

void EditModeEnterArrow::Awake()
{
    if (GameManager::Instance)
        duration = GameManager::Instance->editModeEnterTime;
}

void EditModeEnterArrow::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("EditModeEnterArrow.fillImage", fillImage);
    check.Require("EditModeEnterArrow.arrow", arrow);
}

void EditModeEnterArrow::TryToEnter(Furniture* furniture)
{
    targetFurniture = furniture;
    StartSequence(KnockEditMode());
}

// Edit mode starts on the frame after the one in which the gauge is full.
Sequence EditModeEnterArrow::KnockEditMode()
{
    float t = 0;
    countDown = 0;
    while (true) {
        // Tested before time is added, so the full gauge gets a frame of its own. With a duration
        // of 0.5 and steps of 0.125, the fourth pass reaches 1 and the fifth enters edit mode.
        if (t >= 1) {
            Clean();
            if (targetFurniture)
                EnterEditModeWith(*targetFurniture);
            co_return;
        }
        countDown += Time::deltaTime;
        t = countDown / duration;
        FillGauge(t);
        co_await NextFrame();
    }
}

// FIXME: the furniture's own EnterEditMode takes this over once it has one.
void EditModeEnterArrow::EnterEditModeWith(Furniture& furniture)
{
    EditModeOnOffManager* manager = EditModeOnOffManager::Instance;
    if (!manager || !manager->editModePreview) {
        Log::Write("EditModeEnterArrow: no edit-mode manager or preview, edit mode not entered");
        return;
    }
    // Picking comes before showing: it frees the object's cells, so the placement check in
    // ShowPreview does not run into the item's own footprint.
    manager->editModePreview->InitializeForPlacedItem(furniture.itemSO, furniture.gameObject,
        furniture.gameObject->Position(), furniture.id);
    manager->editModePreview->ShowPreview();
    manager->EditModeOn();
    // Switched off once the preview has read its position and rotation; the preview now stands in
    // for it.
    furniture.gameObject->SetActive(false);
    furniture.pointerDowned = false;
}

void EditModeEnterArrow::CancelEnter()
{
    // Without the stop, the next frame would fill the gauge again and could still enter edit mode.
    StopAllSequences();
    Clean();
}

void EditModeEnterArrow::Show(Vector3 position)
{
    if (IsShown())
        return;
    SetPosition(position);
    arrow->SetActive(true);
}

void EditModeEnterArrow::Hide()
{
    if (IsShown())
        arrow->SetActive(false);
}

void EditModeEnterArrow::Clean()
{
    FillGauge(0);
    Hide();
}

void EditModeEnterArrow::FillGauge(float timeNormalized)
{
    fillImage->fillAmount = timeNormalized;
}

void EditModeEnterArrow::SetPosition(Vector3 position)
{
    Camera* camera = Camera::main();
    auto* holder = gameObject->GetComponent<RectTransform>();
    auto* rect = arrow->GetComponent<RectTransform>();
    if (!camera || !holder || !rect) {
        Log::Write("EditModeEnterArrow: no camera or rectangles, the gauge stays where it is");
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint({ position.x, position.y + 2, position.z });
    const Vector2 scale = holder->ScreenScale();
    rect->SetAnchors({ 0, 0 }, { 0, 0 });
    // Screen y is flipped against the screen height, then both axes are divided by the holder's
    // scale: height 1080, y 300 and scale 2 give 390.
    rect->anchoredPosition = { screen.x / scale.x, (Screen::height - screen.y) / scale.y };
}

bool EditModeEnterArrow::IsShown() const
{
    return arrow->ActiveSelf();
}
