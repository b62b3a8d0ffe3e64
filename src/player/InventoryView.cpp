/*
 * Builds the inventory screen in code: a popup with tabs, a scrolling grid and an empty notice,
 * plus the menu button tied to that popup. BuildInventoryScreen runs the helpers in dependency
 * order: UI_Inventory is added before the tab bar and the notice, which keep pointers to it, and
 * the popup shell exists before the button that refers to it. BuildCell is not called here but
 * handed to the view as the template for its cells.
 */
#include "player/InventoryView.h"

#include <set>
#include <string>

#include "content/ItemTableSO.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "player/InventoryTabButton.h"
#include "player/InventoryTabShower.h"
#include "player/UI_Inventory.h"
#include "player/UI_InventoryEmptyNotice.h"
#include "player/UI_InventoryItem.h"
#include "ui/UIManager.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/views/CraftGridLayout.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::Fill;
using ViewParts::Label;
using ViewParts::Picture;
using ViewParts::PressButton;
using ViewParts::RectOf;
using ViewParts::RibbonOutline;
using ViewParts::Title;

namespace {

constexpr Vector2 PanelSize { 1640, 900 };
// The bag button's centre from the bottom-right corner of the screen, left
// of the edit-mode and craft buttons.
constexpr Vector2 MenuButtonCorner { 1, 0 };
constexpr Vector2 MenuButtonPosition { -470, 150 };
// Used for both the cell's own rectangle and the grid layout, which have to agree.
constexpr Vector2 CellSize { 200, 236 };
constexpr Vector2 CellSpacing { 30, 26 };
constexpr int Columns = 6;

// The all-items tab first, then one per category the items use, in the
// enumeration's order.
struct TabEntry {
    InventoryCategory category;
    const char* label;
};
constexpr TabEntry TabLabels[] = {
    { InventoryCategory::None, "전체" },
    { InventoryCategory::Ingredient, "재료" },
    { InventoryCategory::Furniture, "가구" },
};

// The all-items tab counts as used even with an empty table, so the bar has at least one tab. Null
// table entries are skipped.
bool Uses(const ItemTableSO& items, InventoryCategory category)
{
    if (category == InventoryCategory::None)
        return true;
    for (const ItemSO* item : items.Table) {
        if (item && item->inventoryCartegory == category)
            return true;
    }
    return false;
}

// One cell: the picture fitted into 100 x 100, its count on a badge at the
// top-right corner and the item's name under it.
void BuildCell(GameObject& object)
{
    object.AddComponent<RectTransform>()->sizeDelta = CellSize;
    Picture(object, "item_cell");
    auto* cell = object.AddComponent<UI_InventoryItem>();
    GameObject* picture = ViewParts::Rect(object, "Picture", { 0, 28 }, { 100, 100 });
    cell->image = Picture(*picture, "");
    GameObject* name = ViewParts::Rect(object, "Name", { 0, -74 }, { 190, 56 });
    cell->nameText = Label(*name, "", 30);
    cell->nameText->wrap = false;
    // The picture's top-right corner is at (50, 78), so the badge centred on (46, 80) straddles
    // it.
    GameObject* count = ViewParts::Rect(object, "Count", { 46, 80 }, { 84, 46 });
    Picture(*count, "count_badge")->type = ImageType::Sliced;
    GameObject* countText = Fill(*count, "Text");
    cell->amountText = Label(*countText, "0", 30);
}

// Builds one tab in the unselected state, with On hidden, and registers it with the shower; the
// order of these calls becomes the order of tabBtns.
InventoryTabButton* BuildTab(GameObject& bar, const TabEntry& entry, float x, InventoryTabShower& shower)
{
    GameObject* object = ViewParts::Rect(bar, "Tab_" + std::string(EnumToName(entry.category)), { x, 0 }, { 220, 96 });
    GameObject* off = Fill(*object, "Off");
    Picture(*off, "tab_off");
    GameObject* on = Fill(*object, "On");
    Picture(*on, "tab_on");
    on->SetActive(false);
    // Fully transparent, so the tab's look comes from its Off and On children alone.
    Picture(*object, "")->color = { 0, 0, 0, 0 };
    auto* tab = object->AddComponent<InventoryTabButton>();
    tab->button = PressButton(*object);
    tab->inventoryCategory = entry.category;
    tab->tabShower = &shower;
    tab->off = { off };
    tab->on = { on };
    // Added after Off and On, so that as the later sibling it is drawn in front of both.
    GameObject* label = Fill(*object, "Label");
    Label(*label, entry.label, 36);
    shower.tabBtns.push_back(tab);
    return tab;
}

InventoryTabShower* BuildTabBar(GameObject& panel, const ItemTableSO& items, UI_Inventory& view)
{
    GameObject* bar = ViewParts::Rect(panel, "Tabs", { -325, 300 }, { 700, 96 });
    auto* shower = bar->AddComponent<InventoryTabShower>();
    shower->uI_Inventory = &view;
    // Tabs are 220 wide at a step of 240, so three sit at -240, 0 and 240 with gaps of 20 and fill
    // the bar's 700 exactly. x advances only for a tab that is built, so a skipped category leaves
    // no hole.
    float x = -240;
    for (const TabEntry& entry : TabLabels) {
        if (!Uses(items, entry.category))
            continue;
        BuildTab(*bar, entry, x, *shower);
        x += 240;
    }
    // The all-items tab starts selected.
    TabShowButton* all = shower->tabBtns.front();
    // front() relies on None being first in TabLabels and on Uses accepting it. The shower's
    // shownCategory also starts as None, so the highlight agrees with the filter before the first
    // tap.
    all->on.front()->SetActive(true);
    all->off.front()->SetActive(false);
    return shower;
}

// The scrolling grid; its content grows with the cells.
GameObject* BuildGrid(GameObject& panel)
{
    // Inside the panel's inner frame, below the tabs, as wide as the grid: a
    // narrower content would rest at the area's left edge.
    const float gridWidth = Columns * CellSize.x + (Columns - 1) * CellSpacing.x;
    // gridWidth is 6 * 200 + 5 * 30 = 1350, which fits the panel's width of 1640.
    GameObject* view = ViewParts::Rect(panel, "Items", { 0, -62 }, { gridWidth, 600 });
    // Cuts off the rows that are scrolled beyond the area's 600 units of height.
    view->AddComponent<RectMask>();
    // The cells take no touches, so a drag over them must land on the area itself.
    Image* touchArea = Picture(*view, "");
    touchArea->color = { 0, 0, 0, 0 };
    touchArea->raycastTarget = true;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = ViewParts::Rect(*view, "Content", {}, { 0, 0 });
    RectTransform& contentRect = RectOf(*content);
    // Stretched along the area's top edge: with sizeDelta.x at 0 the content takes the area's full
    // width, and the pivot on its own top edge makes added height extend downwards.
    contentRect.SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect.pivot = { 0.5f, 1 };
    contentRect.sizeDelta = { 0, 0 };
    contentRect.anchoredPosition = { 0, -10 };
    auto* layout = content->AddComponent<CraftGridLayout>();
    layout->cellSize = CellSize;
    layout->spacing = CellSpacing;
    layout->columns = Columns;
    scroll->content = &contentRect;
    return content;
}

void BuildEmptyNotice(GameObject& panel, UI_Inventory& view)
{
    GameObject* notice = ViewParts::Rect(panel, "Empty", { 0, -80 }, { 1000, 420 });
    GameObject* bag = ViewParts::Rect(*notice, "Bag", { 0, 70 }, { 220, 200 });
    Picture(*bag, "bag_empty");
    GameObject* text = ViewParts::Rect(*notice, "Text", { 0, -120 }, { 1000, 130 });
    // The component sits on the panel and not on the notice object, so deactivating the notice
    // does not deactivate the object that its controlling component belongs to.
    auto* empty = panel.AddComponent<UI_InventoryEmptyNotice>();
    empty->uI_Inventory = &view;
    empty->notice = notice;
    empty->noticeText = Label(*text, "", 40);
    empty->nothingHeldText = "아직 가방이 비어 있어요.\n고양이를 쓰다듬어 재료를 모아 보세요!";
    empty->nothingInTabText = "이 종류의 물건은 아직 없어요.";
    notice->SetActive(false);
}

PopUpShowButton* BuildMenuButton(GameObject& hud, PopupObject* popup)
{
    ViewParts::MenuButtonParts parts = ViewParts::MenuButtonShell(hud, "InventoryButton", "menu_inventory", "가방");
    GameObject* object = parts.object;
    RectTransform& rect = RectOf(*object);
    rect.SetAnchors(MenuButtonCorner, MenuButtonCorner);
    rect.anchoredPosition = MenuButtonPosition;
    auto* button = object->AddComponent<PopUpShowButton>();
    button->Button = PressButton(*object);
    button->popup = popup;
    button->AlarmImage = parts.alarm;
    return button;
}

} // namespace

InventoryScreen BuildInventoryScreen(GameObject& hud, GameObject& popups, Player& player, const ItemTableSO& items,
    UIManager& ui)
{
    PopupShell shell = BuildPopupShell(popups, "InventoryPopup", "가방", PanelSize,
        PopupClosing::CloseButtonAndBackground);
    InventoryScreen screen;
    screen.root = shell.root;
    GameObject* content = BuildGrid(*shell.panel);
    screen.inventoryView = shell.root->AddComponent<UI_Inventory>();
    screen.inventoryView->player = &player;
    screen.inventoryView->ItemTemplate = BuildCell;
    screen.inventoryView->ItemContainer = content;
    screen.tabShower = BuildTabBar(*shell.panel, items, *screen.inventoryView);
    BuildEmptyNotice(*shell.panel, *screen.inventoryView);
    screen.menuButton = BuildMenuButton(hud, shell.popup);
    ui.inventoryHolderRect = &RectOf(*screen.menuButton->gameObject);
    return screen;
}
