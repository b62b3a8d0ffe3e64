/*
 * Helpers that build UI objects in code. Rect creates a child with a RectTransform, and Fill,
 * LabelledButton and MenuButtonShell all start from it; Picture, Label and Title then add content
 * to an object that already exists. PressButton looks for an Image on the object, so the picture
 * has to be added before the button behaviour. The pieces come back as pointers, so a caller can
 * adjust them further.
 */
#include "ui/views/ViewParts.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/effect/ButtonAnimator.h"

namespace ViewParts {

GameObject* Rect(GameObject& parent, const std::string& name, Vector2 position, Vector2 size)
{
    GameObject* child = parent.scene().CreateObject(name, &parent);
    auto* rect = child->AddComponent<RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return child;
}

GameObject* Fill(GameObject& parent, const std::string& name)
{
    GameObject* child = ViewParts::Rect(parent, name, {}, {});
    RectOf(*child).Stretch();
    return child;
}

RectTransform& RectOf(GameObject& object)
{
    // The object must already have a RectTransform, as those made by Rect or Fill do.
    return *object.GetComponent<RectTransform>();
}

Image* Picture(GameObject& object, const std::string& sprite)
{
    auto* image = object.AddComponent<Image>();
    image->sprite = sprite;
    // A plain picture takes no taps, so decoration does not block what lies behind it; PressButton
    // turns this on again.
    image->raycastTarget = false;
    return image;
}

Text* Label(GameObject& object, const std::string& text, float fontSize, FontStyle style, Color color)
{
    auto* label = object.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->color = color;
    return label;
}

Text* Title(GameObject& object, const std::string& text, float fontSize, Color outline)
{
    Text* title = Label(object, text, fontSize, FontStyle::Bold, { 255, 255, 255, 255 });
    title->outlineWidth = 4;
    title->outlineColor = outline;
    // A title stays on one line even when it is wider than its rectangle.
    title->wrap = false;
    return title;
}

AnimationClip PopClip(const std::string& name, float length, float peak)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    // The peak comes at 40% of the length, so the way up is quicker than the way down: the press
    // clip of 0.18 s peaks at 0.072 s. The z scale stays 1.
    clip.scaleKeys = { { 0, { 1, 1, 1 } }, { length * 0.4f, { peak, peak, 1 } }, { length, { 1, 1, 1 } } };
    return clip;
}

AnimationClip AppearClip(const std::string& name, float length)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    // Growth starts at 0.6, passes full size by 6% at 70% of the length and settles at exactly 1.
    clip.scaleKeys = { { 0, { 0.6f, 0.6f, 1 } }, { length * 0.7f, { 1.06f, 1.06f, 1 } }, { length, { 1, 1, 1 } } };
    return clip;
}

Button* PressButton(GameObject& object, AudioClipEnum sound)
{
    if (auto* image = object.GetComponent<Image>())
        image->raycastTarget = true;
    auto* button = object.AddComponent<Button>();
    auto* player = object.AddComponent<AnimationPlayer>();
    // The clip is meant for presses, so it must not run when the button first appears.
    player->playAutomatically = false;
    player->clips.push_back(PopClip("Press", 0.18f, 1.06f));
    auto* animator = object.AddComponent<ButtonAnimator>();
    animator->anim = player;
    animator->button = button;
    animator->audioClipEnum = sound;
    return button;
}

Button* LabelledButton(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& label,
    Vector2 position, Vector2 size, Color outline)
{
    GameObject* object = ViewParts::Rect(parent, name, position, size);
    Picture(*object, sprite);
    Button* button = PressButton(*object);
    GameObject* text = Fill(*object, "Label");
    RectOf(*text).anchoredPosition = { 0, 6 };
    // The font follows the button's height: a button 100 units high gets a 36 unit label.
    Title(*text, label, size.y * 0.36f, outline);
    return button;
}

MenuButtonParts MenuButtonShell(GameObject& parent, const std::string& name, const std::string& sprite,
    const std::string& caption)
{
    MenuButtonParts parts;
    parts.object = Rect(parent, name, {}, { 170, 170 });
    Picture(*parts.object, sprite);
    // The caption box reaches from 103 to 53 units below the centre, so it straddles the picture's
    // bottom edge at 85.
    GameObject* label = Rect(*parts.object, "Label", { 0, -78 }, { 170, 50 });
    Title(*label, caption, 34, RibbonOutline);
    parts.alarm = Rect(*parts.object, "Alarm", { 60, 60 }, { 44, 44 });
    Picture(*parts.alarm, "notice_dot");
    parts.alarm->SetActive(false);
    return parts;
}

} // namespace ViewParts
