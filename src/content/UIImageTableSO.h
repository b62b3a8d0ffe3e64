#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

struct WorkBenchSprite {
    CraftTableType type = CraftTableType::Wood_WorkBench;
    std::string sprite;
};

// Fixed pictures of the reward and quest rows, as sprite keys; an empty key is no picture.
struct UIImageTableSO {
    std::vector<WorkBenchSprite> workBenchSpriteTable;
    std::string levelSprite;
    std::string expSprite;
    std::string RecipeSprite;
    std::string RoomSprite;
    std::string CleanSprite;
    std::string randomImage;

    // The picture of the first entry of that type, or an empty key.
    std::string GetWorkBenchImage(CraftTableType type) const;
};
