/*
 * Switches the main camera's mask between the editing layers and the mask saved on entry, and only
 * logs when there is no camera.
 */
#include "editmode/EditModeCulling.h"

#include "platform/Log.h"
#include "platform/render/Camera.h"

void EditModeCulling::DrawOnlyEditing()
{
    Camera* camera = Camera::main();
    if (!camera) {
        Log::Write("EditModeCulling: no main camera to cull");
        return;
    }
    // Only the first call saves; a second one would store the editing mask as the one to return
    // to.
    if (!editing)
        maskBeforeEditing = camera->cullingMask;
    editing = true;
    camera->cullingMask = RenderLayers::GetMask({ "EditMode", "Bound", "UI" });
}

void EditModeCulling::DrawEverything()
{
    Camera* camera = Camera::main();
    if (!camera) {
        Log::Write("EditModeCulling: no main camera to cull");
        return;
    }
    camera->cullingMask = editing ? maskBeforeEditing : RenderLayers::Everything;
    editing = false;
}
