#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/pool/Poolable.h"

#include <string>

class Image;
class RectTransform;

// A pooled UI icon that rises from where something was gained and, for most
// gains, then flies to the counter that holds it.
class FloatingRewardIcon : public Component, public Poolable {
public:
    Image* image = nullptr;
    RectTransform* destination = nullptr;
    RectTransform* rectTransform = nullptr;
    static constexpr float riseHeight = 150;
    static constexpr float iconBox = 100;

    void Awake() override;
    void Initialize(const std::string& sprite, ItemCategory itemCategory, Vector2 screenPosition);
    void SetInitialPos(Vector2 screenPosition);
    virtual void ResizeImage(const std::string& sprite);
    void SetDestRect(ItemCategory itemCategory);
    void Animate_FLY();
    void Animate_UP();
    void ReleaseObject() override;

private:
    void Rise(bool flyAfterwards);
    void FlyToDestination();
    Vector2 LocalPointOf(Vector2 screenPosition) const;
};
