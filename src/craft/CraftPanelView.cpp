/*
 * Builds the crafting panel, its menu button and the item information bubble in code, and wires
 * their components to each other. BuildCraftPanel makes the hub first because the popup, the close
 * controls, the guide and the recipe lists all take a pointer to it. One loop then makes a tab and
 * a recipe list for each workbench and ties them together through the shared tab showers. Texts
 * and pictures that depend on the selected recipe are left blank here and filled in by the
 * components at run time.
 */
#include "craft/CraftPanelView.h"

#include "content/ContentDatabase.h"
#include "craft/CraftGuide.h"
#include "craft/CraftHub.h"
#include "craft/CraftInventory.h"
#include "craft/CraftInventoryCell.h"
#include "craft/CraftMakeButton.h"
#include "craft/CraftPopupObejct.h"
#include "craft/CraftRequiredCell.h"
#include "craft/CraftRequiredView.h"
#include "craft/CraftResultCell.h"
#include "craft/CraftTabButton.h"
#include "craft/CraftTable.h"
#include "craft/CraftTableTabButton.h"
#include "craft/CraftTracker.h"
#include "craft/UI_Craft.h"
#include "craft/UI_CraftHubPrompt.h"
#include "craft/UI_Info.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "ui/popup/BackgroundPanel.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/popup/OnOffShower.h"
#include "ui/registry/RegisterUIObject.h"
#include "ui/views/CraftGridLayout.h"
#include "ui/views/EmptyListNotice.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

#include <array>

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

constexpr Vector2 PanelSize { 1900, 900 };
// Alpha 150 of 255 leaves the tab's icon and name visible through the shade.
constexpr Color Greyed { 60, 50, 45, 150 };

// The two child objects a tab switches between. Callers put them into the tab's off and on lists.
struct TabLooks {
    GameObject* off = nullptr;
    GameObject* on = nullptr;
};

// Adds both looks as children and leaves the tab unselected, with only Off active. A tab that
// should start selected is switched by BuildCraftPanel afterwards.
TabLooks AddTabLooks(GameObject& object)
{
    TabLooks looks;
    looks.off = Fill(object, "Off");
    Picture(*looks.off, "tab_off");
    looks.on = Fill(object, "On");
    Picture(*looks.on, "tab_on");
    looks.on->SetActive(false);
    return looks;
}

void MarkKey(GameObject& object, UIObjectKey key)
{
    object.AddComponent<RegisterUIObject>()->key = key;
}

// One recipe cell of the grid: picture, name and how many are owned.
void BuildRecipeCell(GameObject& object)
{
    // This function serves as the list's cellTemplate, so it runs for an instance that has to be
    // given its own RectTransform, size and parts.
    object.AddComponent<RectTransform>()->sizeDelta = { 220, 250 };
    Picture(object, "item_cell");
    // AddProduct looks this component up on the new object; without it the product would not enter
    // the list's cells.
    auto* cell = object.AddComponent<CraftInventoryCell>();
    cell->button = PressButton(object);
    // The picture starts without a sprite; CraftInventoryCell::Initialize chooses it and its size
    // once the recipe is known.
    GameObject* picture = ViewParts::Rect(object, "Picture", { 0, 24 }, { 150, 150 });
    cell->image = Picture(*picture, "");
    cell->image->preserveAspect = true;
    GameObject* name = ViewParts::Rect(object, "Name", { 0, -86 }, { 210, 56 });
    cell->NameText = Label(*name, "", 30);
    cell->NameText->wrap = false;
    GameObject* count = ViewParts::Rect(object, "Count", { 62, 98 }, { 84, 46 });
    Picture(*count, "count_badge");
    GameObject* countText = Fill(*count, "Text");
    cell->AmountText = Title(*countText, "0", 28, OrangeButtonOutline);
}

// A scrolling grid of one workbench's recipes; shown while its bench is selected.
CraftInventory* BuildRecipeList(GameObject& area, const std::string& name, Player& player, CraftHub* hub)
{
    // The view is the fixed, masked window, while Content inside it holds the cells and is what
    // the scroll moves.
    GameObject* view = Fill(area, name);
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = ViewParts::Rect(*view, "Content", {}, { 0, 0 });
    RectTransform& contentRect = RectOf(*content);
    // Anchored along the top edge with the pivot at top centre, the content keeps its top in place
    // and grows downwards as cells are added.
    contentRect.SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect.pivot = { 0.5f, 1 };
    // With the anchors stretched sideways this means 20 narrower than the view. In the 940 wide
    // area that leaves 920, enough for four cells of 220 with gaps of 10, which take 910.
    contentRect.sizeDelta = { -20, 0 };
    contentRect.anchoredPosition = { 0, -10 };
    content->AddComponent<CraftGridLayout>()->spacing = { 10, 24 };
    scroll->content = &contentRect;
    // Only the furniture tab can come up empty: its recipes are learned by repairing.
    GameObject* empty = ViewParts::Rect(*view, "Empty", { 0, 40 }, { 760, 200 });
    Label(*empty, "아직 만들 수 있는 가구가 없어요.\n가구를 고치면 여기서 또 만들 수 있어요.", 38, FontStyle::Regular);
    auto* notice = view->AddComponent<EmptyListNotice>();
    notice->list = content;
    notice->notice = empty;
    auto* list = view->AddComponent<CraftInventory>();
    // CraftInventory::Awake reads the inventory through this pointer, so it has to be set before
    // Awake runs.
    list->player = &player;
    list->craftHub = hub;
    list->Container = content;
    list->cellTemplate = BuildRecipeCell;
    return list;
}

// When a workbench that is not active yet opens, from the tables that grant it.
std::string OpeningText(CraftTableType type, const ContentDatabase& content)
{
    // The level table is searched first and the first match wins, so a bench granted by both a
    // level and a room shows the level. A row with Level 5 that lists the bench puts 5 into the
    // text.
    for (const LevelExpAndReward& row : content.levelExpTable.Table) {
        for (const Reward_WorkBench& bench : row.levelReward_WorkBench) {
            if (bench.workBenchType == type)
                return "레벨 " + std::to_string(row.Level) + "에 열려요";
        }
    }
    for (const RoomReward& room : content.unLockRoomRewardTable.Table) {
        for (CraftTableType bench : room.reward_WorkBenches) {
            // The living room is named in its text; a bench granted by a room of another type gets
            // the general wording about a new room.
            if (bench == type)
                return room.roomType == RoomType::LivingRoom ? "거실을 열면 열려요" : "새 방을 열면 열려요";
        }
    }
    // Reached when neither table grants the bench.
    return "아직 쓸 수 없어요";
}

// The two components that share one bench object. BuildCraftPanel still has to connect them to
// each other and to the bench's recipe list.
struct BenchEntry {
    CraftTable* table = nullptr;
    CraftTableTabButton* tab = nullptr;
};

// Builds one bench of the column with its lock parts in place. The recipe list, the shower and the
// link from table to tab are not set here, because they belong to the panel as a whole.
BenchEntry BuildBenchEntry(GameObject& column, CraftTableType type, float y, const ContentDatabase& content)
{
    GameObject* object = ViewParts::Rect(column, std::string(EnumToName(type)), { 0, y }, { 300, 200 });
    TabLooks looks = AddTabLooks(*object);
    // A fully transparent picture on the tab object itself. The press area sits here and not on
    // Off or On, so it stays when those two are swapped.
    Picture(*object, "")->color = { 0, 0, 0, 0 };
    BenchEntry entry;
    entry.table = object->AddComponent<CraftTable>();
    entry.table->workBenchType = type;
    entry.table->button = PressButton(*object);
    GameObject* icon = ViewParts::Rect(*object, "Icon", { 0, 22 }, { 140, 120 });
    Image* iconImage = Picture(*icon, content.uiImageTable.GetWorkBenchImage(type));
    iconImage->preserveAspect = true;
    GameObject* name = ViewParts::Rect(*object, "Name", { 0, -68 }, { 280, 50 });
    Label(*name, content.craftTableTextTable.GetString(type), 32);
    // The tab's own shape, darkened, so that the shade stays inside the tab.
    GameObject* greyed = Fill(*object, "Locked");
    Picture(*greyed, "tab_off")->color = Greyed;
    // Added after the shade, so the padlock is drawn over it and keeps its full colour.
    GameObject* padlock = ViewParts::Rect(*object, "Padlock", { 0, 10 }, { 90, 100 });
    Picture(*padlock, "lock_padlock");
    // A child of the padlock, so hiding lockGO also hides the text. The wording is worked out
    // once, when the panel is built.
    GameObject* opens = ViewParts::Rect(*padlock, "Opens", { 0, -38 }, { 290, 40 });
    Title(*opens, OpeningText(type, content), 27, RibbonOutline);
    entry.table->offGO = greyed;
    entry.table->lockGO = padlock;
    entry.tab = object->AddComponent<CraftTableTabButton>();
    entry.tab->workBenchType = type;
    entry.tab->off = { looks.off };
    entry.tab->on = { looks.on };
    return entry;
}

// Builds one category tab and adds it to the shower's tabs, so callers need the returned pointer
// only for further wiring, as with the default tab.
CraftTabButton* BuildCategoryTab(GameObject& bar, const std::string& label, InventoryCategory category, float x,
    CraftTabShower* shower)
{
    GameObject* object = ViewParts::Rect(bar, label, { x, 0 }, { 220, 96 });
    TabLooks looks = AddTabLooks(*object);
    Picture(*object, "")->color = { 0, 0, 0, 0 };
    auto* tab = object->AddComponent<CraftTabButton>();
    tab->button = PressButton(*object);
    tab->inventoryCategory = category;
    tab->tabShower = shower;
    tab->off = { looks.off };
    tab->on = { looks.on };
    GameObject* text = Fill(*object, "Label");
    Label(*text, label, 36);
    shower->tabBtns.push_back(tab);
    return tab;
}

CraftRequiredCell* BuildIngredientCell(GameObject& row, int index)
{
    // Indices 0, 1 and 2 land at x -180, 0 and 180; cells 160 wide leave gaps of 20 between them.
    GameObject* object = ViewParts::Rect(row, "Ingredient" + std::to_string(index), { -180.0f + index * 180, 0 },
        { 160, 200 });
    GameObject* frame = Fill(*object, "Frame");
    Picture(*frame, "item_cell");
    auto* cell = object->AddComponent<CraftRequiredCell>();
    Image* frameImage = frame->GetComponent<Image>();
    // The frame is the part that takes presses, so its image has to be hit by them.
    frameImage->raycastTarget = true;
    cell->button = PressButton(*frame);
    GameObject* picture = ViewParts::Rect(*object, "Picture", { 0, 22 }, { 100, 100 });
    cell->ingredientImage = Picture(*picture, "");
    GameObject* amount = ViewParts::Rect(*object, "Amount", { 0, -62 }, { 150, 48 });
    cell->amountText = Label(*amount, "", 34);
    GameObject* name = ViewParts::Rect(*object, "Name", { 0, -118 }, { 180, 34 });
    cell->nameText = Label(*name, "", 27, FontStyle::Regular);
    cell->nameText->wrap = false;
    auto* shower = object->AddComponent<OnOffShower>();
    // The picture is not in this list because CraftRequiredCell switches it itself, in Initialize
    // and CleanImage.
    shower->onObjects = { frame, amount, name };
    cell->onOffShower = shower;
    // Hidden from the start, since no recipe is selected yet; Initialize turns these three on
    // through the shower.
    frame->SetActive(false);
    amount->SetActive(false);
    name->SetActive(false);
    return cell;
}

// Builds the make button as two complete looks over each other. Only Pressable carries a button,
// so while Greyed is shown instead there is nothing to press and no craft can start.
CraftMakeButton* BuildMakeButton(GameObject& hubObject)
{
    GameObject* object = ViewParts::Rect(hubObject, "Make", { 0, -270 }, { 360, 130 });
    auto* make = object->AddComponent<CraftMakeButton>();
    GameObject* pressable = Fill(*object, "Pressable");
    Picture(*pressable, "button_green");
    make->button = PressButton(*pressable);
    GameObject* greyed = Fill(*object, "Greyed");
    Picture(*greyed, "button_grey");
    // Each look gets its own label, coin and price, because hiding a look hides its children too.
    for (GameObject* look : { pressable, greyed }) {
        GameObject* label = ViewParts::Rect(*look, "Label", { -40, 28 }, { 260, 50 });
        Title(*label, "만들기", 40, look == pressable ? GreenButtonOutline : RibbonOutline);
        GameObject* coin = ViewParts::Rect(*look, "Coin", { -70, -26 }, { 48, 48 });
        Picture(*coin, "Coin");
        GameObject* price = ViewParts::Rect(*look, "Price", { 10, -26 }, { 140, 50 });
        Text* priceText = Title(*price, "", 36, look == pressable ? GreenButtonOutline : RibbonOutline);
        if (look == pressable)
            make->moneyText = priceText;
        else
            make->deactiveMoneyText = priceText;
    }
    auto* shower = object->AddComponent<OnOffShower>();
    shower->onObjects = { pressable };
    shower->offObjects = { greyed };
    make->onOffShower = shower;
    // The outer object stays active in both looks, so it gives the reward effect a steady place to
    // start from.
    make->effectTF = &RectOf(*object);
    // Starts in the greyed look, the same state Clean leaves behind.
    pressable->SetActive(false);
    return make;
}

// Builds the right-hand side: product on top, three ingredient cells below it and the make button
// at the bottom. The hub and the result cell are components of the same object.
CraftHub* BuildHub(GameObject& panel)
{
    GameObject* object = ViewParts::Rect(panel, "Hub", { 580, -20 }, { 620, 730 });
    Picture(*object, "list_row");
    auto* hub = object->AddComponent<CraftHub>();
    auto* result = object->AddComponent<CraftResultCell>();
    GameObject* picture = ViewParts::Rect(*object, "Result", { 0, 230 }, { 200, 200 });
    result->image = Picture(*picture, "");
    GameObject* name = ViewParts::Rect(*object, "ResultName", { 0, 90 }, { 560, 60 });
    result->resultName = Label(*name, "", 44);
    result->resultNameGO = name;
    GameObject* amount = ViewParts::Rect(*object, "ResultAmount", { 150, 160 }, { 120, 56 });
    result->amountText = Title(*amount, "", 40, RibbonOutline);
    result->amountTextGO = amount;
    hub->workBenchResultCell = result;

    GameObject* row = ViewParts::Rect(*object, "Ingredients", { 0, -80 }, { 560, 200 });
    auto* view = row->AddComponent<CraftRequiredView>();
    for (int index = 0; index < 3; ++index)
        view->workBenchRequiredCells.push_back(BuildIngredientCell(*row, index));
    hub->workBenchRequiredView = view;
    hub->makeButton = BuildMakeButton(*object);
    GameObject* batch = ViewParts::Rect(*object, "Batch", { 230, 300 }, { 100, 50 });
    hub->amountText = Label(*batch, "", 1);
    // The hub's amountText needs a text to point to, but this one is not meant to be seen, so its
    // object is switched off.
    batch->SetActive(false);
    // Spans y -110 to 190, where the product's name and much of the ingredient row appear once
    // something is selected.
    GameObject* prompt = ViewParts::Rect(*object, "Prompt", { 0, 40 }, { 520, 300 });
    Label(*prompt, "만들 것을 골라 주세요.\n재료와 코인이 여기에 나와요.", 36, FontStyle::Regular);
    auto* shows = object->AddComponent<UI_CraftHubPrompt>();
    shows->craftHub = hub;
    shows->prompt = prompt;
    shows->targetObjects = { hub->makeButton->gameObject };
    return hub;
}

// Adds the close button and prepares the dim behind the panel. panel.hub must already be set, and
// panel.close is set here for the code that follows.
void AddCloseControls(PopupShell& shell, CraftPanel& panel)
{
    // Places the centre 34 inside the top right corner: 1900 / 2 - 34 = 916 across and 900 / 2 -
    // 34 = 416 up.
    GameObject* object = ViewParts::Rect(*shell.panel, "Close", { PanelSize.x / 2 - 34, PanelSize.y / 2 - 34 },
        { 110, 110 });
    Picture(*object, "close_button");
    MarkKey(*object, UIObjectKey::CRAFT_CLOSE_BUTTON);
    panel.close = object->AddComponent<CraftClosePopup>();
    panel.close->closeButton = PressButton(*object);
    panel.close->targetClose = shell.root;
    panel.close->craftHub = panel.hub;
    // The name has to match the child made by the popup shell, as the result is used without a
    // check.
    GameObject* dim = shell.root->Find("Background");
    auto* background = dim->AddComponent<DelayedBackgroundPanel>();
    background->popup = shell.root;
    // The dim gets the same close component as the button, whose Close empties the hub and
    // restores the defaults.
    background->closePopUp = panel.close;
}

}

CraftPanel BuildCraftPanel(GameObject& canvas, Player& player, CraftTracker& tracker, const ContentDatabase& content)
{
    PopupShell shell = BuildPopupShell(canvas, "CraftPopup", "작업대", PanelSize, PopupClosing::OwnButtons);
    CraftPanel panel;
    panel.root = shell.root;
    panel.popup = shell.root->AddComponent<CraftPopupObejct>();
    panel.registry = shell.root->AddComponent<UI_Craft>();
    panel.registry->craftTracker = &tracker;
    // The link goes both ways: the registry knows the tracker and the tracker now knows this
    // panel's registry.
    tracker.ui_craft = panel.registry;
    panel.hub = BuildHub(*shell.panel);
    panel.popup->craftHub = panel.hub;
    AddCloseControls(shell, panel);
    // Has to follow AddCloseControls, which creates the close component.
    panel.popup->craftClosePopup = panel.close;

    GameObject* column = ViewParts::Rect(*shell.panel, "WorkBenches", { -770, -40 }, { 300, 720 });
    auto* benchShower = column->AddComponent<CraftTableShower>();
    GameObject* tabs = ViewParts::Rect(*shell.panel, "Tabs", { -150, 310 }, { 700, 96 });
    auto* tabShower = tabs->AddComponent<CraftTabShower>();
    // None stands for the tab of all recipes. Three tabs of 220 at steps of 240 fill the 700 wide
    // bar exactly, with gaps of 20.
    CraftTabButton* allTab = BuildCategoryTab(*tabs, "전체", InventoryCategory::None, -240, tabShower);
    BuildCategoryTab(*tabs, "가구", InventoryCategory::Furniture, 0, tabShower);
    BuildCategoryTab(*tabs, "재료", InventoryCategory::Ingredient, 240, tabShower);
    GameObject* area = ViewParts::Rect(*shell.panel, "Recipes", { -110, -90 }, { 940, 640 });

    panel.guide = shell.root->AddComponent<CraftGuide>();
    panel.guide->popup = panel.popup;
    panel.guide->craftHub = panel.hub;
    panel.guide->craftTabShower = tabShower;
    // The order sets the column from top to bottom, and the first bench is the one selected at the
    // start. The two guide arrays below follow the same order by index and must change with it.
    constexpr std::array<CraftTableType, 3> benches { CraftTableType::Wood_WorkBench, CraftTableType::Soil_WorkBench,
        CraftTableType::Wool_WorkBench };
    // These hold the addresses of the guide's own pointers, so the guide has to exist by now; the
    // loop fills them in.
    std::array<CraftTableTabButton**, 3> guideButtons { &panel.guide->wood, &panel.guide->soil, &panel.guide->wool };
    std::array<CraftInventory**, 3> guideLists { &panel.guide->woodInventory, &panel.guide->soilInventory,
        &panel.guide->woolInventory };
    for (size_t index = 0; index < benches.size(); ++index) {
        // The benches land at y 230, 0 and -230, which leaves 30 between tabs 200 high.
        BenchEntry entry = BuildBenchEntry(*column, benches[index], 230 - 230.0f * index, content);
        CraftInventory* list = BuildRecipeList(*area, std::string(EnumToName(benches[index])) + "Recipes", player,
            panel.hub);
        entry.tab->shower = benchShower;
        // Selecting the bench thereby shows its recipes together with the lit tab. The list is
        // appended after the tab picture, so on.front() is still the picture, as the lines below
        // expect.
        entry.tab->on.push_back(list->gameObject);
        entry.table->tabButton = entry.tab;
        entry.table->craftTabShower = tabShower;
        entry.table->craftInventory = list;
        list->gameObject->SetActive(index == 0);
        benchShower->btns.push_back(entry.tab);
        panel.registry->workBenchInfo.push_back({ benches[index], entry.table });
        *guideButtons[index] = entry.tab;
        *guideLists[index] = list;
        // Puts the first bench into its selected state directly, without a tap, and names it as
        // the one to return to on closing. The tab shower needs a list to work on from the start,
        // hence targetCraft.
        if (index == 0) {
            panel.close->defaultTable = entry.tab;
            entry.tab->on.front()->SetActive(true);
            entry.tab->off.front()->SetActive(false);
            tabShower->targetCraft = list;
        }
    }
    panel.close->defaultTab = allTab;
    // The same for the category tabs: the tab of all recipes begins lit and is also the default
    // after closing.
    allTab->on.front()->SetActive(true);
    allTab->off.front()->SetActive(false);
    return panel;
}

// Builds the menu button on the shared button shell. The popup passed in is the one a press opens;
// with a null popup the press does nothing.
CraftMenuButton* BuildCraftMenuButton(GameObject& parent, CraftPopupObejct* popup)
{
    ViewParts::MenuButtonParts parts = ViewParts::MenuButtonShell(parent, "CraftButton", "menu_craft", "제작");
    GameObject* object = parts.object;
    MarkKey(*object, UIObjectKey::CRAFT_BUTTON);
    auto* button = object->AddComponent<CraftMenuButton>();
    button->Button = PressButton(*object);
    button->popup = popup;
    button->AlarmImage = parts.alarm;
    return button;
}

// Builds the bubble and leaves it hidden until an ingredient cell opens it through
// ShowAndInitialize. The guide is handed on to UI_Info.
UI_Info* BuildItemInfoPopup(GameObject& canvas, CraftGuide* guide)
{
    GameObject* container = Fill(canvas, "ItemInfo");
    GameObject* dim = Fill(*container, "Background");
    Image* dimImage = Picture(*dim, "");
    dimImage->color = { 0, 0, 0, 40 };
    // Taps go through the dim (UI_Info closes the bubble on a press beside
    // it); the panel stays for the back key, which closes through it.
    auto* background = dim->AddComponent<BackgroundPanel>();
    background->popup = container;
    // The bubble opens under the ingredient it tells of, its tail pointing up
    // at it, so that the headings above the ingredients stay readable.
    GameObject* box = ViewParts::Rect(*container, "Box", {}, { 480, 300 });
    // The pivot lies outside the box, 64 from its left edge and 92 above its top. Placed on a
    // point at (500, 600), the box has its left edge at 436 and its top at 508.
    RectOf(*box).pivot = { 64.0f / 480, 1 + 92.0f / 300 };
    Picture(*box, "speech_bubble_up")->raycastTarget = true;
    auto* info = container->AddComponent<UI_Info>();
    info->popupContainer = container;
    info->infoPopup = &RectOf(*box);
    info->craftGuide = guide;
    GameObject* name = ViewParts::Rect(*box, "Name", { 0, 26 }, { 440, 80 });
    info->nameText = Label(*name, "", 50);
    info->buyBtn = LabelledButton(*box, "Buy", "button_orange", "사러 가기", { 0, -76 }, { 300, 106 },
        OrangeButtonOutline);
    // Takes exactly the same place as the buy button, so only one of the two can usefully be shown
    // at a time.
    info->craftBtn = LabelledButton(*box, "Craft", "button_green", "만들러 가기", { 0, -76 }, { 300, 106 });
    container->SetActive(false);
    return info;
}
