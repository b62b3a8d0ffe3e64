#pragma once

#include <cstdint>

#include "content/ItemSO.h"
#include "platform/Math.h"

class GameObject;

// What a placed piece of furniture asks of edit mode (EditModeOnOffManager,
// above the house).
class FurnitureEditMode {
public:
    virtual ~FurnitureEditMode() = default;
    virtual bool IsEditMode() const = 0;
    virtual void EditModeOn() = 0;
    // The edit-mode preview takes the placed object over (InitializeForPlacedItem,
    // then ShowPreview); false when there is no preview.
    virtual bool ShowPreviewForPlacedItem(const ItemSO* item, GameObject* object, Vector3 position, int32_t id) = 0;
};
