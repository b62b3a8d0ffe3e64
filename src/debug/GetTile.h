#pragma once

#include "platform/Component.h"

class TileDataManager;

// A handle on the tile data for a tester to look at; it does nothing itself.
class GetTile : public Component {
public:
    TileDataManager* tileDataManager = nullptr;
};
