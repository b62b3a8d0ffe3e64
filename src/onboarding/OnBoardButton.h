#pragma once

#include "onboarding/OnBoardObject.h"

// A target standing in the room: its place on screen follows the camera.
class OnBoardButton : public OnBoardObject {
public:
    Vector2 ScreenPosition() const override;
};
