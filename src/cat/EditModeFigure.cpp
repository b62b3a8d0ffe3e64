/*
 * Answers whether edit mode is on, and hands a figure over to the edit-mode preview.
 */
#include "cat/EditModeFigure.h"

#include "editmode/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/RenderLayers.h"

namespace EditModeFigure {

bool EditModeIsOn()
{
    return EditModeOnOffManager::Instance && EditModeOnOffManager::Instance->isEditMode;
}

bool Pick(GameObject& figure, const ItemSO* itemSO, int32_t id)
{
    EditModeOnOffManager* editMode = EditModeOnOffManager::Instance;
    if (!editMode || !editMode->ShowPreviewForPlacedItem(itemSO, &figure, figure.Position(), id)) {
        Log::Write("EditModeFigure: no edit-mode preview, " + figure.name + " stays");
        return false;
    }
    // The layer changes only once the preview has accepted the figure; on a refusal the figure
    // would otherwise vanish with nothing in its place.
    figure.layer = RenderLayers::HideInEditMode;
    return true;
}

} // namespace EditModeFigure
