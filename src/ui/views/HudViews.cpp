/*
 * Builds the coin counter and the level badge as object trees under the canvas and returns the
 * view component of each. Both builders take the same path: open an assembly, place a root at the
 * top left, add pictures and texts, then attach the view and fill its fields before the assembly
 * ends. AddGetPop supplies the pop animation and sound that each view holds as getAnimator.
 */
#include "ui/views/HudViews.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/UI_Level.h"
#include "player/UI_Money.h"
#include "ui/effect/GetAnimator.h"
#include "ui/views/ViewParts.h"

using namespace ViewParts;

namespace {

// Top-left HUD placement: the centre of a box whose top-left corner sits at
// (left, top) from the canvas's top-left corner.
void PlaceTopLeft(GameObject& object, float left, float top, Vector2 size)
{
    RectTransform& rect = RectOf(object);
    rect.anchorMin = rect.anchorMax = { 0, 1 };
    // y grows upwards, so top is negated: the coin counter at (560, 44), sized 340 by 100, gets
    // its centre at (730, -94).
    rect.anchoredPosition = { left + size.x / 2, -top - size.y / 2 };
    rect.sizeDelta = size;
}

GetAnimator* AddGetPop(GameObject& object, AudioClipEnum sound)
{
    auto* player = object.AddComponent<AnimationPlayer>();
    // The pop belongs to a gain, so it must not play by itself when the object appears.
    player->playAutomatically = false;
    player->clips.push_back(PopClip("Get", 0.25f, 1.14f));
    auto* animator = object.AddComponent<GetAnimator>();
    animator->anim = player;
    animator->audioClipEnum = sound;
    return animator;
}

} // namespace

UI_Money* BuildMoneyView(GameObject& canvas, Player& player)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    // PlaceTopLeft overwrites the anchors, position and size, so Rect gets empty values here.
    GameObject* root = ViewParts::Rect(canvas, "CoinCounter", {}, {});
    PlaceTopLeft(*root, 560, 44, { 340, 100 });
    Picture(*root, "coin_counter");
    GameObject* amount = Fill(*root, "Amount");
    // On a stretched rectangle sizeDelta is relative to the parent: 340 - 130 leaves 210 units for
    // the number.
    RectOf(*amount).sizeDelta = { -130, 0 };
    RectOf(*amount).anchoredPosition = { 45, 2 };
    Text* amountText = Label(*amount, "0", 46);
    amountText->wrap = false;
    auto* view = root->AddComponent<UI_Money>();
    // The view holds a plain pointer, so player must outlive it.
    view->player = &player;
    view->moneyAmount = amountText;
    view->getAnimator = AddGetPop(*root, AudioClipEnum::CUSTOMER_COIN_SFX);
    scene.EndAssembly();
    return view;
}

UI_Level* BuildLevelView(GameObject& canvas, UI_LevelUpPopup* popup)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* root = ViewParts::Rect(canvas, "LevelBadge", {}, {});
    PlaceTopLeft(*root, 36, 28, { 480, 150 });

    GameObject* caption = ViewParts::Rect(*root, "Caption", { 20, 48 }, { 200, 40 });
    Text* captionText = Title(*caption, "레벨", 30, GaugeOutline);
    captionText->alignment = TextAnchor::MiddleLeft;

    GameObject* frame = ViewParts::Rect(*root, "Gauge", { 50, -10 }, { 340, 56 });
    Picture(*frame, "level_gauge_frame");
    // 328 by 44 inside the 340 by 56 frame leaves a border of 6 units on each side.
    GameObject* fill = ViewParts::Rect(*frame, "Fill", {}, { 328, 44 });
    Image* fillImage = Picture(*fill, "level_gauge_fill");
    // A filled image is cut off at fillAmount instead of being resized, so the bar keeps its shape
    // at any level of experience.
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    GameObject* gauge = ViewParts::Rect(*frame, "GaugeText", { 30, 1 }, { 260, 56 });
    Text* gaugeText = Title(*gauge, "0/0", 30, GaugeOutline);

    // The badge's left edge, -165 - 75 = -240, meets that of the 480-wide root. Its right edge at
    // -90 overlaps the gauge, which starts at -120, by 30 units.
    GameObject* badge = ViewParts::Rect(*root, "Badge", { -165, 0 }, { 150, 150 });
    Picture(*badge, "level_badge");
    GameObject* number = ViewParts::Rect(*badge, "LevelText", { 0, -6 }, { 90, 70 });
    Text* levelText = Label(*number, "1", 50);
    levelText->wrap = false;

    auto* view = root->AddComponent<UI_Level>();
    view->levelFillImage = fillImage;
    view->levelText = levelText;
    view->gaugeText = gaugeText;
    // The pop goes on the badge alone, so the gauge and caption are not part of it.
    view->getAnimator = AddGetPop(*badge, AudioClipEnum::CUSTOMER_COIN_SFX);
    view->UI_popup = popup;
    scene.EndAssembly();
    return view;
}
