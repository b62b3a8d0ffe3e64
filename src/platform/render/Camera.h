#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds2D.h"
#include "platform/render/RenderLayers.h"

#include <vector>

// The aspect ratio (width / height) the house picture is made for.
inline constexpr float PictureAspect = 2.1635513f;

// The normalised viewport that fits the picture's aspect on a screen: full
// width with bars above and below on narrower screens, full height with bars
// left and right on wider ones. Rect y is measured from the top.
Rect LetterboxViewport(float screenWidth, float screenHeight, float targetAspect = PictureAspect);

// An orthographic camera looking down the z axis at its object's position.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Half the visible height in world units.
    float orthographicSize = 5;
    // The viewport in normalised screen units (y from the top).
    Rect rect { 0, 0, 1, 1 };
    int cullingMask = RenderLayers::Everything;
    // Cameras draw in ascending depth.
    float depth = 0;
    bool isMainCamera = true;

    // The first active main camera of the current scene, or nullptr.
    static Camera* main();
    // Every live camera of every scene, in creation order.
    static const std::vector<Camera*>& All();

    // The viewport in screen pixels.
    Rect PixelRect() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    // The screen pixel (y down) of the world's origin, rounded to a whole
    // pixel: the world is drawn on the pixel grid, so a pan moves every
    // drawing by the same whole pixels and the kept output can be scrolled.
    Vector2 PixelOrigin() const;
    // Screen pixels (y down) to world units; z of the result is 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Bounds2D VisibleWorldBounds() const;
    bool Sees(int layer) const { return RenderLayers::InMask(layer, cullingMask); }
};
