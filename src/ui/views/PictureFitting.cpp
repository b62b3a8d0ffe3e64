/*
 * Sets the sprite, reads its native size for the aspect, then resizes the picture so that its
 * longer side equals box.
 */
#include "ui/views/PictureFitting.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void FitPictureInBox(Image& image, const std::string& sprite, float box)
{
    image.sprite = sprite;
    image.SetNativeSize();
    auto* rect = image.gameObject->GetComponent<RectTransform>();
    if (!rect)
        return;
    Vector2 native = rect->Size();
    // Without a positive size there is no usable aspect, so the picture keeps the size it has.
    if (native.x <= 0 || native.y <= 0)
        return;
    // A 200 by 100 sprite in a box of 120 has aspect 2 and becomes 120 by 60.
    float aspect = native.x / native.y;
    if (aspect > 1)
        rect->SetSize({ box, box / aspect });
    else
        rect->SetSize({ box * aspect, box });
}
