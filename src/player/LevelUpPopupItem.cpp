/*
 * Shows a sprite with a caption; the count overload turns its number into text and calls the
 * string one, which logs and changes nothing if either part is missing.
 */
#include "player/LevelUpPopupItem.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LevelUpPopupItem::Initialize(const std::string& sprite, int count)
{
    Initialize(sprite, std::to_string(count));
}

void LevelUpPopupItem::Initialize(const std::string& sprite, const std::string& explain)
{
    if (!image || !amount) {
        Log::Write("LevelUpPopupItem: " + gameObject->name + " has no picture or text");
        return;
    }
    image->sprite = sprite;
    amount->text = explain;
}
