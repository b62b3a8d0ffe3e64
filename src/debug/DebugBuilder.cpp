/*
 * Assembles the debug tools in the HUD's scene: a popup panel with a grid of tool buttons, a HUD
 * button that opens it, and an object carrying the manager and the tile component. BuildDebugTools
 * is the entry point and creates the panel first, because the HUD button needs a popup to open. A
 * tool consists of a plain button from ToolButton plus a component added to the same object, with
 * its references wired right after it is added.
 */
#include "debug/DebugBuilder.h"

#include "content/ContentDatabase.h"
#include "debug/DebugManager.h"
#include "debug/DelteSaveFileButton.h"
#include "debug/DrillButton.h"
#include "debug/ExpGetButton.h"
#include "debug/FixCheatButton.h"
#include "debug/GetTile.h"
#include "debug/InventoryTest.h"
#include "debug/MoneyGetButton.h"
#include "debug/RecipeGetButton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

namespace {

using ViewParts::RectOf;

// Debug pieces wear grey and a red tag, so that no tester takes them for the game's own.
constexpr Color DebugOutline { 78, 90, 98, 255 };
constexpr Color TagOutline { 140, 60, 45, 255 };
// Also sets the grid's pitch: Cell adds a gap of 20 across and 30 down.
constexpr Vector2 ToolSize { 250, 130 };
constexpr float ToolFont = 32;
// Four tools of 250 with three gaps of 20 take 1060 units, which fits the panel's width of 1240. A
// higher count would need a wider panel or smaller tools.
constexpr int Columns = 4;
// The wood the item buttons add and take, and the recipe the recipe button teaches.
constexpr ItemType TestItem = ItemType::Wood;
constexpr ItemType TestRecipe = ItemType::Paper;

// The tool's place in a grid of four columns over the panel.
Vector2 Cell(int index)
{
    const int column = index % Columns;
    const int row = index / Columns;
    // Subtracting half of the last column's index centres the row on x 0; the float division keeps
    // the 1.5 that integers would cut to 1. Index 0 lands at (-405, 40), and index 6, in column 2
    // of row 1, at (135, -120).
    return { (column - (Columns - 1) / 2.0f) * (ToolSize.x + 20), 40 - row * (ToolSize.y + 30.0f) };
}

// The parts of a new tool button that BuildTools still needs for wiring its component.
struct Tool {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Text* label = nullptr;
};

// Builds looks, press handling and caption but no behaviour, which the caller adds to the returned
// object. The index picks the grid place, so two tools must not share one.
Tool ToolButton(GameObject& panel, int index, const std::string& name, const std::string& label)
{
    Tool tool;
    tool.object = ViewParts::Rect(panel, name, Cell(index), ToolSize);
    ViewParts::Picture(*tool.object, "button_grey");
    tool.button = ViewParts::PressButton(*tool.object);
    GameObject* text = ViewParts::Fill(*tool.object, "Label");
    RectOf(*text).anchoredPosition = { 0, 6 };
    tool.label = ViewParts::Title(*text, label, ToolFont, DebugOutline);
    tool.label->wrap = false;
    return tool;
}

void BuildTools(GameObject& panel, CraftTracker& craftTracker, const ContentDatabase& content)
{
    // Gets no references here, and neither do the save file and free mode tools below; the others
    // are handed their button explicitly.
    ToolButton(panel, 0, "MoneyGetButton", "코인 +10000").object->AddComponent<MoneyGetButton>();
    Tool exp = ToolButton(panel, 1, "ExpGetButton", "경험치 +10");
    exp.object->AddComponent<ExpGetButton>()->button = exp.button;
    Tool recipe = ToolButton(panel, 2, "RecipeGetButton", "종이 레시피");
    auto* recipeGet = recipe.object->AddComponent<RecipeGetButton>();
    recipeGet->button = recipe.button;
    recipeGet->recipeSO = content.recipeTable.Get(TestRecipe);
    // The tracker is held by address, so it has to outlive this button.
    recipeGet->workBenchProduct = &craftTracker;
    Tool add = ToolButton(panel, 3, "InventoryAddButton", "나무 +10");
    auto* adding = add.object->AddComponent<InventoryTest>();
    adding->button = add.button;
    adding->itemSO = content.itemTable.Get(TestItem);
    adding->amount = 10;
    Tool remove = ToolButton(panel, 4, "InventoryRemoveButton", "나무 -1");
    auto* removing = remove.object->AddComponent<InventoryTest>();
    removing->button = remove.button;
    removing->itemSO = content.itemTable.Get(TestItem);
    // The same component serves adding and removing, and this flag selects removal. The amount is
    // not set here and keeps the component's default.
    removing->removeItemTest = true;
    ToolButton(panel, 5, "DelteSaveFileButton", "세이브 삭제").object->AddComponent<DelteSaveFileButton>();
    Tool drill = ToolButton(panel, 6, "DrillButton", "전기 드릴\n 켜기");
    // The caption has two lines, so the wrapping that ToolButton turned off comes back and the
    // font drops from 32 to 28.
    drill.label->wrap = true;
    drill.label->fontSize = 28;
    auto* drilling = drill.object->AddComponent<DrillButton>();
    drilling->button = drill.button;
    // The component receives the caption as well as the button, so it can reach the text.
    drilling->text = drill.label;
    ToolButton(panel, 7, "FixCheatButton", "무료 모드").object->AddComponent<FixCheatButton>();
}

PopupObject* BuildPanel(GameObject& popups, CraftTracker& craftTracker, const ContentDatabase& content)
{
    PopupShell shell = BuildPopupShell(popups, "DebugPanel", "디버그 도구", { 1240, 620 },
        PopupClosing::CloseButtonAndBackground);
    GameObject* tag = ViewParts::Rect(*shell.panel, "DebugTag", { -470, 250 }, { 200, 64 });
    ViewParts::Picture(*tag, "debug_panel_tag");
    ViewParts::Title(*ViewParts::Fill(*tag, "Label"), "DEBUG", 30, TagOutline);
    BuildTools(*shell.panel, craftTracker, content);
    // Stands below the second row of tools, whose centre is at y -120. A ninth tool would open a
    // third row at y -280 and run into this note at -250.
    GameObject* note = ViewParts::Rect(*shell.panel, "Note", { 0, -250 }, { 1100, 50 });
    ViewParts::Label(*note, "테스트용 도구예요. 무료 모드는 게임을 끌 때까지 유지돼요.", 28, FontStyle::Regular);
    // The tools were placed on the shell's inner panel, but the HUD button needs the popup itself.
    return shell.popup;
}

void BuildMenuButton(GameObject& hud, PopupObject* panel)
{
    GameObject* object = ViewParts::Rect(hud, "DebugButton", { -290, -100 }, { 150, 150 });
    // Both anchors sit in the parent's top right corner, so the offset of (-290, -100) counts from
    // there and the button keeps its distance to that corner when the HUD changes size.
    RectOf(*object).anchorMin = RectOf(*object).anchorMax = { 1, 1 };
    ViewParts::Picture(*object, "menu_debug");
    GameObject* label = ViewParts::Rect(*object, "Label", { 0, -78 }, { 160, 44 });
    ViewParts::Title(*label, "디버그", 30, DebugOutline);
    auto* show = object->AddComponent<PopUpShowButton>();
    show->Button = ViewParts::PressButton(*object);
    show->popup = panel;
}

}

DebugManager* BuildDebugTools(GameObject& hud, GameObject& popups, CraftTracker& craftTracker,
    const ContentDatabase& content, TileDataManager* tiles)
{
    Scene& scene = hud.scene();
    // Pairs with EndAssembly below. Objects, components and their references are all set up in
    // between, so a return added in the middle would leave the assembly open.
    scene.BeginAssembly();
    GameObject* object = scene.CreateObject("DebugTools");
    auto* manager = object->AddComponent<DebugManager>();
    object->AddComponent<GetTile>()->tileDataManager = tiles;
    BuildMenuButton(hud, BuildPanel(popups, craftTracker, content));
    scene.EndAssembly();
    return manager;
}
