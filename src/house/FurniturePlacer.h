#pragma once

#include "content/ItemSO.h"
#include "platform/Math.h"

class Furniture;

// What repair and cleaning change on the placement grids, which edit mode
// records (EditModeBuilder, above the house).
class FurniturePlacer {
public:
    virtual ~FurniturePlacer() = default;
    // The real furniture of a repaired slot, returned hidden.
    virtual Furniture* PlaceChallengeFurniture(Vector3 worldPos, const ItemSO* challengeFurnitureSO) = 0;
    virtual void ClearTileDataForInitailIndicator(Vector3 originPos) = 0;
    virtual void RemoveTrashData(Vector3 worldPos) = 0;
};
