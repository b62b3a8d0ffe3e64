/*
 * Builds the object tree of the click-goal popup and hands its parts to the view component.
 * BuildCatClickPanel makes the shell first, then passes its panel and the UI_CatClick on it to one
 * helper each for the gauge, the reward and the claim area. The helpers store texts, button and
 * notice directly in the view, while the gauge's fill is returned for the caller to store. The
 * count and amount texts start empty and the gauge at zero.
 */
#include "cat/CatClickView.h"

#include "cat/CatCliickTracker.h"
#include "cat/UI_CatClick.h"
#include "cat/UI_CatClickPopup.h"
#include "content/ItemSO.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupObject.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::GaugeOutline;
using ViewParts::Label;
using ViewParts::Picture;
using ViewParts::Title;

namespace {

constexpr Vector2 ClickPanelSize { 1000, 660 };

Image* BuildGoalGauge(GameObject& panel, UI_CatClick& view)
{
    GameObject* frame = ViewParts::Rect(panel, "Gauge", { 0, 50 }, { 640, 72 });
    Picture(*frame, "level_gauge_frame")->type = ImageType::Sliced;
    // At 16 units less than the frame in both width and height, a centred fill leaves a rim of 8
    // units on each side.
    GameObject* fillObject = ViewParts::Rect(*frame, "Fill", {}, { 624, 56 });
    Image* fill = Picture(*fillObject, "level_gauge_fill");
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    GameObject* count = ViewParts::Rect(*frame, "Progress", { 0, 2 }, { 600, 64 });
    view.progressText = Title(*count, "", 40, GaugeOutline);
    return fill;
}

// The reward item's picture in a cell with its name beneath, and "× amount"
// beside it.
void BuildGoalReward(GameObject& panel, UI_CatClick& view, const ItemSO* item)
{
    GameObject* cell = ViewParts::Rect(panel, "Reward", { -250, -150 }, { 170, 170 });
    Picture(*cell, "item_cell")->type = ImageType::Sliced;
    GameObject* picture = ViewParts::Rect(*cell, "Picture", { 0, 12 }, { 104, 104 });
    // The item may be null: the cell is still built, with an empty picture name and an empty
    // label. Neither part is stored in the view.
    Image* image = Picture(*picture, item ? item->sprite : "");
    image->preserveAspect = true;
    GameObject* name = ViewParts::Rect(*cell, "Name", { 0, -58 }, { 160, 44 });
    Label(*name, item ? item->itemName : "", 28);
    GameObject* times = ViewParts::Rect(panel, "Times", { -120, -150 }, { 60, 70 });
    Label(*times, "×", 44);
    GameObject* amount = ViewParts::Rect(panel, "RewardAmount", { -40, -150 }, { 120, 80 });
    view.rewardAmountText = Label(*amount, "", 52);
    // Left alignment keeps the first digit beside the times sign, however long the number grows.
    view.rewardAmountText->alignment = TextAnchor::MiddleLeft;
}

void BuildGoalClaim(GameObject& panel, UI_CatClick& view)
{
    view.button = ViewParts::LabelledButton(panel, "Claim", "button_green", "받기", { 230, -150 }, { 280, 110 });
    // The notice has the same position as the claim button, so the two overlap if both are active.
    GameObject* waiting = ViewParts::Rect(panel, "Waiting", { 230, -150 }, { 340, 110 });
    Text* notice = Label(*waiting, "목표를 채우면\n받을 수 있어요", 30);
    notice->color = { 150, 112, 84, 255 };
    view.waitingNotice = waiting;
}

} // namespace

CatClickPanel BuildCatClickPanel(GameObject& popups, CatCliickTracker& tracker)
{
    PopupShell shell = BuildPopupShell(popups, "CatClickPopup", "쓰다듬기 목표", ClickPanelSize,
        PopupClosing::CloseButtonAndBackground);
    CatClickPanel built;
    built.root = shell.root;
    built.popup = shell.popup;
    built.marker = shell.root->AddComponent<UI_CatClickPopup>();
    auto* view = built.panel = shell.panel->AddComponent<UI_CatClick>();
    view->catCliickTracker = &tracker;
    GameObject* hint = ViewParts::Rect(*shell.panel, "Hint", { 0, 170 }, { 860, 60 });
    Label(*hint, "고양이를 쓰다듬어 목표를 채워 보세요", 36, FontStyle::Regular);
    view->clickFillImage = BuildGoalGauge(*shell.panel, *view);
    // The reward item is read once, during this call, so the tracker must already hold it for its
    // picture and name to appear.
    BuildGoalReward(*shell.panel, *view, tracker.rewardItem);
    BuildGoalClaim(*shell.panel, *view);
    return built;
}
