/*
 * Builds the coin counter, the level badge and the level-up popup from rectangles, pictures and
 * texts. Each builder works between BeginAssembly and EndAssembly: it creates the visual parts,
 * adds the view component and hands it the parts it drives. The two counters share the placement
 * and pop helpers, while the popup takes its size from the level table. BuildLevelView receives
 * the finished popup, so the popup is built first.
 */
#include "player/PlayerViews.h"

#include <algorithm>
#include <string>

#include "content/LevelExpTable.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/UI_Level.h"
#include "player/UI_LevelUpPopup.h"
#include "player/UI_Money.h"
#include "player/UI_RewardItem.h"
#include "ui/effect/GetAnimator.h"
#include "ui/views/CenteredRowLayout.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::Fill;
using ViewParts::GaugeOutline;
using ViewParts::Label;
using ViewParts::LabelledButton;
using ViewParts::OrangeButtonOutline;
using ViewParts::Picture;
using ViewParts::PopClip;
using ViewParts::RectOf;
using ViewParts::Title;

namespace {

// Top-left HUD placement: the centre of a box whose top-left corner sits at
// (left, top) from the canvas's top-left corner.
void PlaceTopLeft(GameObject& object, float left, float top, Vector2 size)
{
    RectTransform& rect = RectOf(object);
    rect.anchorMin = rect.anchorMax = { 0, 1 };
    // With the anchor at the top-left corner, y grows upwards and distances down are negative. The
    // coin counter, at left 560 and top 44 with size 340 by 100, gets its centre at (730, -94).
    rect.anchoredPosition = { left + size.x / 2, -top - size.y / 2 };
    rect.sizeDelta = size;
}

GetAnimator* AddGetPop(GameObject& object, AudioClipEnum sound)
{
    auto* player = object.AddComponent<AnimationPlayer>();
    // Off, so the pop waits until it is played instead of running when the object appears.
    player->playAutomatically = false;
    player->clips.push_back(PopClip("Get", 0.25f, 1.14f));
    auto* animator = object.AddComponent<GetAnimator>();
    animator->anim = player;
    animator->audioClipEnum = sound;
    return animator;
}

// Reward rows per line of the level-up popup; more rewards take more lines.
constexpr int RewardsPerLine = 4;
// A cell is 196 high, which leaves a gap of 20 between lines.
constexpr float RewardLineHeight = 216;

// As many rows as the most generous level pays, so that every reward shows.
int RewardRowsFor(const LevelExpTable& levels)
{
    // Starts at 1, so an empty table, or one without rewards, still yields one cell and one line.
    size_t most = 1;
    for (const LevelExpAndReward& row : levels.Table) {
        most = std::max(most,
            row.levelReward_Items.size() + row.levelReward_Recipes.size() + row.levelReward_WorkBench.size());
    }
    return static_cast<int>(most);
}

UI_RewardItem* RewardRow(GameObject& container, int number)
{
    GameObject* cell = ViewParts::Rect(container, "Reward" + std::to_string(number), {}, { 196, 196 });
    Picture(*cell, "item_cell");
    // Measured from the cell's centre, the icon covers y from -26 to 74 and the amount below it
    // from -83 to -33, so the two do not overlap inside the 196 high cell.
    GameObject* icon = ViewParts::Rect(*cell, "Icon", { 0, 24 }, { 100, 100 });
    Image* image = Picture(*icon, "");
    image->preserveAspect = true;
    GameObject* amount = ViewParts::Rect(*cell, "Amount", { 0, -58 }, { 180, 50 });
    Text* amountText = Title(*amount, "", 29, OrangeButtonOutline);
    amountText->wrap = true;
    auto* row = cell->AddComponent<UI_RewardItem>();
    row->image = image;
    row->amountText = amountText;
    row->bigSpec = 120;
    row->smallSpec = 100;
    return row;
}

} // namespace

UI_Money* BuildMoneyView(GameObject& canvas, Player& player, OnboardSteps* onBoardManager)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    // Created without a position or size, as PlaceTopLeft sets both together with the anchors.
    GameObject* root = ViewParts::Rect(canvas, "CoinCounter", {}, {});
    PlaceTopLeft(*root, 560, 44, { 340, 100 });
    Picture(*root, "coin_counter");
    GameObject* amount = Fill(*root, "Amount");
    // The text area is stretched over the pill, made 130 narrower and moved 45 to the right. That
    // leaves 110 free on the left and 20 on the right.
    RectOf(*amount).sizeDelta = { -130, 0 };
    RectOf(*amount).anchoredPosition = { 45, 2 };
    Text* amountText = Label(*amount, "0", 46);
    amountText->wrap = false;
    auto* view = root->AddComponent<UI_Money>();
    view->player = &player;
    view->onBoardManager = onBoardManager;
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
    // Twelve smaller than the frame each way, which leaves a border of 6 all round.
    GameObject* fill = ViewParts::Rect(*frame, "Fill", {}, { 328, 44 });
    Image* fillImage = Picture(*fill, "level_gauge_fill");
    // A filled image is uncovered from 0 to 1 through fillAmount, so the gauge can grow without
    // its rectangle being resized. It starts empty.
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    GameObject* gauge = ViewParts::Rect(*frame, "GaugeText", { 30, 1 }, { 260, 56 });
    Text* gaugeText = Title(*gauge, "0/0", 30, GaugeOutline);

    // The badge covers x from -240, the root's left edge, to -90, while the gauge frame begins at
    // -120. They overlap by 30, and the gauge text is shifted 30 to the right within its frame.
    GameObject* badge = ViewParts::Rect(*root, "Badge", { -165, 0 }, { 150, 150 });
    Picture(*badge, "level_badge");
    GameObject* number = ViewParts::Rect(*badge, "LevelText", { 0, -6 }, { 90, 70 });
    Text* levelText = Label(*number, "1", 50);
    levelText->wrap = false;

    auto* view = root->AddComponent<UI_Level>();
    view->levelFillImage = fillImage;
    view->levelText = levelText;
    view->gaugeText = gaugeText;
    // The pop sits on the badge and not on the root, so the star is animated without the gauge;
    // the coin counter animates as a whole.
    view->getAnimator = AddGetPop(*badge, AudioClipEnum::CUSTOMER_COIN_SFX);
    view->UI_popup = popup;
    scene.EndAssembly();
    return view;
}

UI_LevelUpPopup* BuildLevelUpPopup(GameObject& canvas, const LevelExpTable& levelExpTable,
    LevelRewardAccepter* levelRewardAccepter, NextSetOpener* stageManager)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    const int rows = RewardRowsFor(levelExpTable);
    // Division rounded up: 4 rewards give 7 / 4 = 1 line, 5 give 8 / 4 = 2. The popup then grows
    // by 216 for each line after the first.
    const int lines = (rows + RewardsPerLine - 1) / RewardsPerLine;
    const float taller = (lines - 1) * RewardLineHeight;
    PopupShell shell = BuildPopupShell(canvas, "LevelUpPopup", "레벨 업!", { 1000, 720 + taller },
        PopupClosing::OwnButtons);
    GameObject& panel = *shell.panel;

    // The panel grows evenly around its centre, so what stands above the rewards moves up by half
    // of taller and the accept button moves down by the same. With two lines the star goes from
    // 184 to 292 and the button from -250 to -358.
    GameObject* star = ViewParts::Rect(panel, "Badge", { 0, 184 + taller / 2 }, { 180, 180 });
    Picture(*star, "level_badge");
    GameObject* number = ViewParts::Rect(*star, "Level", { 0, -8 }, { 110, 80 });
    Text* levelText = Label(*number, "1", 56);
    levelText->wrap = false;

    GameObject* subtitle = ViewParts::Rect(panel, "Subtitle", { 0, 62 + taller / 2 }, { 800, 60 });
    Label(*subtitle, "새로운 보상을 받았어요", 36, FontStyle::Regular);

    GameObject* rewards = ViewParts::Rect(panel, "Rewards", { 0, -88 }, { 900, 196 + taller });

    auto* view = shell.root->AddComponent<UI_LevelUpPopup>();
    for (int line = 0; line < lines; ++line) {
        // Lines are spread around the centre of the rewards box: a single line sits at 0, two
        // lines at 108 and -108.
        GameObject* row = ViewParts::Rect(*rewards, "Line" + std::to_string(line + 1),
            { 0, taller / 2 - line * RewardLineHeight }, { 900, 196 });
        row->AddComponent<CenteredRowLayout>()->spacing = 36;
        // The minimum cuts the last line short: with 6 rewards the second line gets cells 4 and 5,
        // named Reward5 and Reward6. ui_rewardItems therefore runs line by line in reading order.
        for (int cell = line * RewardsPerLine; cell < std::min(rows, (line + 1) * RewardsPerLine); ++cell)
            view->ui_rewardItems.push_back(RewardRow(*row, cell + 1));
    }
    view->levelText = levelText;
    view->rewardContainer = rewards;
    view->LevelUpPopup = shell.root;
    view->button = LabelledButton(panel, "Accept", "button_green", "받기", { 0, -250 - taller / 2 }, { 300, 112 });
    // The same table the cells were counted from. The count is taken once, so rewards added to a
    // level after this get no further cells.
    view->levelExpTable = &levelExpTable;
    view->levelRewardAccepter = levelRewardAccepter;
    view->stageManager = stageManager;
    scene.EndAssembly();
    return view;
}
