#pragma once

#include <string>

#include "platform/Component.h"

class Image;
class Text;

// A picture with a number or a short text under it. The level-up popup shows
// its rewards with UI_RewardItem rows instead, and nothing uses this one.
class LevelUpPopupItem : public Component {
public:
    Image* image = nullptr;
    Text* amount = nullptr;

    void Initialize(const std::string& sprite, int count);
    void Initialize(const std::string& sprite, const std::string& explain);
};
