#pragma once

#include "platform/render/RenderLayers.h"

// What the main camera draws in and out of edit mode. While editing it draws
// the layers "EditMode", "Bound" and "UI"; leaving gives back the mask it had
// before, which is every layer the scene draws (the scene's own mask leaves
// out layers that hold data rather than pictures).
class EditModeCulling {
public:
    void DrawOnlyEditing();
    void DrawEverything();

private:
    int maskBeforeEditing = RenderLayers::Everything;
    bool editing = false;
};
