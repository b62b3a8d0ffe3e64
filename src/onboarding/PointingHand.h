#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class Image;

// The tutorial's pointing hand. It takes the side of its target that faces
// the middle of the screen, so that it never leaves the screen: below the
// target, pointing up, unless the target stands low, then above it.
class PointingHand : public Component {
public:
    // The hand's picture; its sprite changes with the side.
    Image* picture = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    // fingertip: where the finger touches, in the parent's units about its
    // middle; area: the parent's size.
    void Aim(Vector2 fingertip, Vector2 area);
};
