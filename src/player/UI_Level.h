#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/EventList.h"

class GetAnimator;
class Image;
class Player;
class Text;
class UI_LevelUpPopup;

// The level badge: the level, an experience gauge with its "exp/threshold"
// text, and the level-up popup it opens when the level rises.
class UI_Level : public Component {
public:
    // Its fill fraction shows the experience gathered in the level.
    Image* levelFillImage = nullptr;
    Text* levelText = nullptr;
    Text* gaugeText = nullptr;
    GetAnimator* getAnimator = nullptr;
    UI_LevelUpPopup* UI_popup = nullptr;
    // The experience threshold of the shown level.
    int32_t LevelGauge = 0;
    int32_t PlayerLevel = 0;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void InitializeLevelInfo();
    void UpdateLevelGauge();
    void ShowLevelupPopup();

private:
    void ShowGauge();

    Player* listened = nullptr;
    Subscription expListener;
    Subscription levelListener;
};
