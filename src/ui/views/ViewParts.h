#pragma once

#include <string>

#include "content/ContentEnums.h"
#include "platform/Math.h"
#include "platform/anim/AnimationClip.h"
#include "platform/render/TextCache.h"

class Button;
class ButtonAnimator;
class GameObject;
class Image;
class RectTransform;
class Text;

// Small pieces the view builders share: the look of our screens in one place.
namespace ViewParts {

// Warm brown for text on the cream panels.
inline constexpr Color Ink { 96, 62, 40, 255 };
// Outline of white titles on the ribbons and of numbers over gauges.
inline constexpr Color RibbonOutline { 132, 64, 58, 255 };
inline constexpr Color GaugeOutline { 70, 110, 80, 255 };
// The dim over the house behind a popup.
inline constexpr Color Dim { 30, 20, 16, 150 };

// A child with a rectangle: anchored at the parent's centre unless told
// otherwise, placed at position (UI units, y up) with its size.
GameObject* Rect(GameObject& parent, const std::string& name, Vector2 position, Vector2 size);
// A child that fills its parent.
GameObject* Fill(GameObject& parent, const std::string& name);
RectTransform& RectOf(GameObject& object);

Image* Picture(GameObject& object, const std::string& sprite);
Text* Label(GameObject& object, const std::string& text, float fontSize, FontStyle style = FontStyle::Bold,
    Color color = Ink);
// A white bold title with a coloured outline.
Text* Title(GameObject& object, const std::string& text, float fontSize, Color outline);

// A scale pop clip: 1, peak at the middle, back to 1.
AnimationClip PopClip(const std::string& name, float length, float peak);
// A clip that grows the object from small to its size with a slight overshoot.
AnimationClip AppearClip(const std::string& name, float length);

// A button on the object with its press clip and click sound.
Button* PressButton(GameObject& object, AudioClipEnum sound = AudioClipEnum::BUTTON_CLICK_SFX);
inline constexpr Color GreenButtonOutline { 60, 110, 70, 255 };
inline constexpr Color OrangeButtonOutline { 150, 80, 30, 255 };

// A button picture with a white label, at position under parent.
Button* LabelledButton(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& label,
    Vector2 position, Vector2 size, Color outline = GreenButtonOutline);

// A round menu button of the HUD without its behaviour: the picture, the
// caption under it and, hidden at its corner, the red dot that the menu's
// show button switches.
struct MenuButtonParts {
    GameObject* object = nullptr;
    GameObject* alarm = nullptr;
};
MenuButtonParts MenuButtonShell(GameObject& parent, const std::string& name, const std::string& sprite,
    const std::string& caption);

} // namespace ViewParts
