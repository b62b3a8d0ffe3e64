#pragma once

#include <cstdint>
#include <string>

#include "content/ContentEnums.h"
#include "content/ItemSO.h"
#include "platform/Component.h"

class Image;
class Text;

// One reward row: a picture fitted into a square box and a short text under
// it. It remembers the category of what it shows so that the fly-in after a
// claim knows where the picture goes.
class UI_RewardItem : public Component {
public:
    enum class RewardType : int32_t { EXP = 0, COIN = 1, CRAFT_TABLE = 2, RECIPE = 3, ITEM_POOL_STAGE = 4 };

    // Box side (UI units) for pictures larger than smallSpec.
    float bigSpec = 200;
    // Box side for smaller pictures, and the size threshold.
    float smallSpec = 150;
    Image* image = nullptr;
    ItemCategory itemCategory = ItemCategory::Coin;
    Text* amountText = nullptr;
    // What an item or experience row shows, in words, where the picture alone
    // may not tell; empty for coins and for rows whose text is already a name. May be null.
    Text* nameText = nullptr;
    // The sprite key chosen by the last SetSprite.
    std::string sprite;

    void Initialize(const ItemSO* itemSO, int amount);
    void InitializeExpReward(int amount);
    void InitializeWorkBenchReward(CraftTableType type);
    void InitializeRecipeReward(const std::string& text);
    void InitializeItemPoolReward(ItemPoolStage stage);
    void Show();
    void Hide();

    void SetSprite(RewardType rewardType);
    void SetSprite(const std::string& spriteKey);
    void SetSprite(CraftTableType type);
    void SetSprite(ItemPoolStage stage);
    void SetText(const std::string& text);
    void SetName(const std::string& name);
    // Fits the shown picture into its box; the argument is not used.
    void ResizeImage(const std::string& unused);
};
