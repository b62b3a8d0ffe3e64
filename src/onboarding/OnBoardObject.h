#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/registry/UIObjectKey.h"

class GameObject;
class RectTransform;

// One target a tutorial step points at: the real button registered under
// key, on the screen or (for a button in the room) in the world.
class OnBoardObject : public Component {
public:
    UIObjectKey key = UIObjectKey::None;
    OnBoardLocation onBoardLocation = OnBoardLocation::NONE;
    // Its own rectangle, taken at creation.
    RectTransform* rectTransform = nullptr;
    // A round hole in the overlay instead of a rectangular one.
    bool circle = false;
    // Margin added to the target's width and height (UI units).
    float offset = 0;

    void Awake() override;

    virtual void Show();
    // The registered object's rectangle on screen (pixels, y down); empty
    // when it has none.
    virtual Rect GetRect() const;
    virtual Vector2 ScreenPosition() const;
    UIObjectKey GetKey() const { return key; }
    // Whether the registered object is on screen now.
    bool IsTargetShown() const;

protected:
    // The object registered under key, or nullptr (logged).
    GameObject* Registered() const;
};
