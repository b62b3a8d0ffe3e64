/*
 * Assembles the quest board and its menu button from plain objects: each helper creates children
 * under a given parent, adds components and stores the pointers they need. BuildQuestBoard sets
 * the order: the popup shell, then the hub, then the two lists and the close controls, which keep
 * a pointer to that hub. Main and sub entries share one look from BuildEntryLook and differ in
 * their component type. No quest data is read here; title, task and amount texts start empty and
 * are filled by QuestHub and QuestItem.
 */
#include "quest/QuestBoardView.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "player/UI_RewardItem.h"
#include "quest/CloseQuestPopup.h"
#include "quest/MainQuestItem.h"
#include "quest/MainQuestView.h"
#include "quest/PlayerQuestTracker.h"
#include "quest/QuestHub.h"
#include "quest/QuestPopupButton.h"
#include "quest/SubQuestItem.h"
#include "quest/SubQuestView.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/views/CenteredRowLayout.h"
#include "ui/views/CraftGridLayout.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::Fill;
using ViewParts::GreenButtonOutline;
using ViewParts::Label;
using ViewParts::LabelledButton;
using ViewParts::OrangeButtonOutline;
using ViewParts::Picture;
using ViewParts::PressButton;
using ViewParts::RectOf;
using ViewParts::RibbonOutline;
using ViewParts::Title;

namespace {

// Narrow enough that the close button stays on a 16:9 screen.
constexpr Vector2 PanelSize { 1780, 900 };
// Shared by the main quest's area, both entry builders and the sub list's grid cell. The fixed
// offsets in BuildEntryLook are laid out for this width, so a narrower row needs new offsets too.
constexpr Vector2 RowSize { 1540, 150 };
constexpr float RowSpacing = 14;
// Three cells of 110 with two gaps of 14 take 358 of the 370 wide strip in BuildEntryLook. A
// fourth would need 482, so a higher count needs a wider strip.
constexpr int RewardSlots = 3;
// Used for the icon's rectangle and for QuestItem's spec, so that a fitted sprite fills the box
// drawn for it.
constexpr float IconBox = 116;
constexpr Color Placeholder { 150, 120, 96, 255 };

void MarkKey(GameObject& object, UIObjectKey key)
{
    object.AddComponent<RegisterUIObject>()->key = key;
}

// A sliced image keeps its corners unstretched, which lets one sprite serve rectangles of very
// different sizes.
Image* Sliced(GameObject& object, const std::string& sprite)
{
    Image* image = Picture(object, sprite);
    image->type = ImageType::Sliced;
    return image;
}

// The position is the middle of the rectangle, while the text begins at its left edge. A header at
// x -470 with width 600 therefore starts at -770, flush with the left edge of a 1540 wide row.
Text* LeftLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
    float fontSize)
{
    GameObject* object = ViewParts::Rect(parent, name, position, size);
    Text* label = Label(*object, text, fontSize);
    label->alignment = TextAnchor::MiddleLeft;
    label->wrap = false;
    return label;
}

UI_RewardItem* RewardSlot(GameObject& slots, int index)
{
    // The index counts from zero and the names from one, so index 0 becomes "Reward1". The
    // position stays at zero because the row layout on the parent places the cells.
    GameObject* cell = ViewParts::Rect(slots, "Reward" + std::to_string(index + 1), {}, { 110, 130 });
    Sliced(*cell, "item_cell");
    GameObject* icon = ViewParts::Rect(*cell, "Icon", { 0, 14 }, { 72, 72 });
    Image* image = Picture(*icon, "");
    image->preserveAspect = true;
    GameObject* amount = ViewParts::Rect(*cell, "Amount", { 0, -42 }, { 106, 40 });
    Text* amountText = Title(*amount, "", 28, OrangeButtonOutline);
    auto* slot = cell->AddComponent<UI_RewardItem>();
    slot->image = image;
    slot->amountText = amountText;
    slot->bigSpec = 76;
    slot->smallSpec = 66;
    return slot;
}

// The look every entry shares; the entry component is added by the caller.
void BuildEntryLook(GameObject& object, QuestItem& item)
{
    Sliced(object, "list_row");

    GameObject* icon = ViewParts::Rect(object, "Icon", { -675, 0 }, { IconBox, IconBox });
    item.iconImg = Picture(*icon, "");
    // QuestItem::ResizeImage fits each sprite into a box of this size.
    item.spec = IconBox;

    item.behaviourText = LeftLabel(object, "Task", "", { -290, 30 }, { 600, 60 }, 40);
    GameObject* bar = ViewParts::Rect(object, "Progress", { -360, -30 }, { 440, 44 });
    Sliced(*bar, "level_gauge_frame");
    GameObject* fill = ViewParts::Rect(*bar, "Fill", {}, { 422, 32 });
    item.processBarImg = Picture(*fill, "level_gauge_fill");
    // With a horizontal fill, fillAmount is the share of the bar that is drawn, so
    // QuestItem::UpdateGauge can set 0.5 for half without resizing anything.
    item.processBarImg->type = ImageType::Filled;
    item.processBarImg->fillMethod = FillMethod::Horizontal;
    item.processBarImg->fillAmount = 0;
    GameObject* amount = ViewParts::Rect(object, "Amount", { -50, -30 }, { 170, 50 });
    item.amountText = Label(*amount, "", 36);
    item.amountText->wrap = false;

    GameObject* rewardsLabel = ViewParts::Rect(object, "RewardsLabel", { 70, 0 }, { 80, 120 });
    Label(*rewardsLabel, "보상", 30, FontStyle::Regular);
    // Packed together, so that a quest with one item shows no hole before its experience.
    GameObject* slots = ViewParts::Rect(object, "Rewards", { 280, 0 }, { 370, 130 });
    slots->AddComponent<CenteredRowLayout>()->spacing = 14;
    // Order matters: QuestItem::SetRewardsItem fills the slots from the front and gives the last
    // one to the experience.
    for (int index = 0; index < RewardSlots; ++index)
        item.ui_rewardItems.push_back(RewardSlot(*slots, index));

    // Shown while the quest is not completed; the complete button covers it.
    GameObject* waiting = ViewParts::Rect(object, "InProgress", { 610, 0 }, { 240, 104 });
    Sliced(*waiting, "button_grey");
    GameObject* waitingText = Fill(*waiting, "Label");
    Title(*waitingText, "진행 중", 36, RibbonOutline);
    // Same place and size as the grey plate and created after it, so it lies on top. Switching
    // this one object is enough to change between the two looks.
    item.button = LabelledButton(object, "Complete", "button_green", "완료", { 610, 0 }, { 240, 104 },
        GreenButtonOutline);
    item.buttonGO = item.button->gameObject;
    // Hidden until QuestItem::ShowCompleted finds the quest completed.
    item.buttonGO->SetActive(false);

    GameObject* tag = ViewParts::Rect(object, "NewTag", { -680, 62 }, { 150, 52 });
    Picture(*tag, "quest_new_tag");
    GameObject* tagText = Fill(*tag, "Label");
    Title(*tagText, "새 퀘스트", 26, RibbonOutline);
    item.newGO = tag;
    // QuestItem::Bind shows the tag again if the quest is still new.
    tag->SetActive(false);
}

void BuildMainEntry(GameObject& object)
{
    object.AddComponent<RectTransform>()->sizeDelta = RowSize;
    BuildEntryLook(object, *object.AddComponent<MainQuestItem>());
}

void BuildSubEntry(GameObject& object)
{
    object.AddComponent<RectTransform>()->sizeDelta = RowSize;
    BuildEntryLook(object, *object.AddComponent<SubQuestItem>());
}

// Fills the whole parent and hands the object back for the view to keep. The row sprite is drawn
// at alpha 150 of 255, so the line looks fainter than a real entry.
GameObject* BuildPlaceholder(GameObject& parent, const std::string& line)
{
    GameObject* object = Fill(parent, "Empty");
    Sliced(*object, "list_row")->color = { 255, 255, 255, 150 };
    GameObject* text = Fill(*object, "Line");
    Label(*text, line, 36, FontStyle::Regular, Placeholder);
    return object;
}

MainQuestView* BuildMainList(GameObject& panel, QuestHub* hub)
{
    LeftLabel(panel, "MainHeader", "메인 퀘스트", { -470, 262 }, { 600, 50 }, 36);
    // One row high, because the board shows one main quest at a time; QuestHub asks this view for
    // its first quest after adding a set.
    GameObject* area = ViewParts::Rect(panel, "MainQuest", { 0, 152 }, RowSize);
    auto* view = area->AddComponent<MainQuestView>();
    view->questHub = hub;
    view->container = area;
    view->QuestItemTemplate = BuildMainEntry;
    // The placeholder is a child of the container itself here, so the container's children are not
    // all quest entries.
    view->waitItemTemplate = BuildPlaceholder(*area,
        "메인 퀘스트를 모두 끝냈어요! 다음 가구 세트가 열리면 새 퀘스트가 와요.");
    return view;
}

SubQuestView* BuildSubList(GameObject& panel, QuestHub* hub)
{
    LeftLabel(panel, "SubHeader", "서브 퀘스트", { -470, 38 }, { 600, 50 }, 36);
    // Two rows and the gap between them take 314 of the 346 height; further rows are reached by
    // scrolling. The mask cuts off what lies outside.
    GameObject* area = ViewParts::Rect(panel, "SubQuests", { 0, -176 }, { RowSize.x + 20, 346 });
    area->AddComponent<RectMask>();
    auto* scroll = area->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = ViewParts::Rect(*area, "Content", {}, { 0, 0 });
    RectTransform& contentRect = RectOf(*content);
    // Anchored across the top edge with the pivot at the top, so the content grows downwards and
    // the first row stays in place as rows are added.
    contentRect.SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect.pivot = { 0.5f, 1 };
    // With stretched anchors this is relative to the area: 1560 - 20 gives 1540, exactly one row's
    // width. Changing the 20 here or in the area's size alone would break that match.
    contentRect.sizeDelta = { -20, 0 };
    auto* layout = content->AddComponent<CraftGridLayout>();
    layout->columns = 1;
    layout->cellSize = RowSize;
    layout->spacing = { 0, RowSpacing };
    scroll->content = &contentRect;
    auto* view = area->AddComponent<SubQuestView>();
    view->questHub = hub;
    view->container = content;
    view->QuestItemTemplate = BuildSubEntry;
    // Placed on the area and not on the content, so it neither scrolls nor takes a cell of the
    // grid.
    view->waitItemTemplate = BuildPlaceholder(*area, "서브 퀘스트를 모두 끝냈어요!");
    return view;
}

CloseQuestPopup* AddCloseControls(PopupShell& shell, QuestHub* hub)
{
    // For the 1780 by 900 panel this gives (856, 416), which puts the button over the panel's
    // top-right corner.
    GameObject* object = ViewParts::Rect(*shell.panel, "Close", { PanelSize.x / 2 - 34, PanelSize.y / 2 - 34 },
        { 110, 110 });
    Picture(*object, "close_button");
    MarkKey(*object, UIObjectKey::QUEST_CLOSE_BUTTON);
    auto* close = object->AddComponent<CloseQuestPopup>();
    close->closeButton = PressButton(*object);
    close->targetClose = shell.root;
    close->questHub = hub;
    // Relies on the shell having a child with exactly this name. The dimmed background gets the
    // same CloseQuestPopup as the button, so both ways of closing share one component.
    GameObject* dim = shell.root->Find("Background");
    auto* background = dim->AddComponent<DelayedBackgroundPanel>();
    background->popup = shell.root;
    background->closePopUp = close;
    return close;
}

} // namespace

QuestBoard BuildQuestBoard(GameObject& canvas, PlayerQuestTracker& tracker)
{
    // OwnButtons, because AddCloseControls below supplies the closing controls.
    PopupShell shell = BuildPopupShell(canvas, "QuestPopup", "퀘스트", PanelSize, PopupClosing::OwnButtons);
    QuestBoard board;
    board.root = shell.root;
    board.popup = shell.popup;
    board.hub = shell.root->AddComponent<QuestHub>();
    // QuestHub::Awake subscribes to the tracker's event lists through this pointer, so it has to
    // be set before Awake runs.
    board.hub->playerQuestTracker = &tracker;
    GameObject* title = ViewParts::Rect(*shell.panel, "SetTitle", { 0, 330 }, { 1500, 70 });
    board.hub->questNameText = Label(*title, "", 50);
    // The title keeps to one line; QuestHub::SetQuestTitle picks a smaller font for long titles.
    board.hub->questNameText->wrap = false;
    board.hub->mainQuestView = BuildMainList(*shell.panel, board.hub);
    board.hub->subQuestView = BuildSubList(*shell.panel, board.hub);
    board.close = AddCloseControls(shell, board.hub);
    return board;
}

// Leaves the button where the shell puts it; the caller sets anchors and position.
QuestPopupButton* BuildQuestMenuButton(GameObject& parent, PopupObject* board)
{
    ViewParts::MenuButtonParts parts = ViewParts::MenuButtonShell(parent, "QuestButton", "menu_quest", "퀘스트");
    GameObject* object = parts.object;
    MarkKey(*object, UIObjectKey::QUEST_BUTTON);
    auto* button = object->AddComponent<QuestPopupButton>();
    button->Button = PressButton(*object);
    button->popup = board;
    // One red dot serves both fields, so switching either one changes the same object.
    button->AlarmImage = parts.alarm;
    button->newQuestAlarm = parts.alarm;
    return button;
}
