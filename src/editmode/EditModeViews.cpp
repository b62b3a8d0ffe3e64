/*
 * Assembles edit mode from nothing: the managers, the preview in the house, and the screen
 * controls. The build functions create objects, add components and copy pointers between them, so
 * the order of calls matters. BuildEditModeManagers comes first, then ConnectEditModeToHouse,
 * which gives the builder its construction map. BuildEditModeWorld copies that map into the
 * preview and stores the preview in the manager, and BuildEditModeUi in turn copies the preview
 * into the edit buttons. A step run too early copies a null pointer, and nothing here refreshes it
 * later.
 */
#include "editmode/EditModeViews.h"

#include "editmode/CloseEditMode.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeEnterArrow.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModePreview.h"
#include "editmode/UI_EditButtons.h"
#include "editmode/UI_EditModeItem.h"
#include "editmode/UI_EditModeItemListView.h"
#include "editmode/UI_EditModeMenuButton.h"
#include "house/HouseBuilder.h"
#include "interior/TileDataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Grid.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/effect/HideAnimator.h"
#include "ui/views/CraftGridLayout.h"
#include "ui/views/EmptyListNotice.h"
#include "ui/views/ViewParts.h"

namespace {

// The marks lie over the floor and the rugs but under every standing piece.
constexpr int MarkSortingOrder = 20000;
// The preview is drawn in front of everything it passes over.
constexpr int PreviewSortingOrder = 30000;

// The map hangs under the grid's own object and lays its cells out by that object's Grid, so a
// mark painted at a cell lands on the same cell of the house.
Tilemap* BuildPreviewTilemap(GameObject& gridObject)
{
    GameObject* object = gridObject.CreateChild("Preview");
    object->layer = RenderLayers::EditMode;
    auto* map = object->AddComponent<Tilemap>();
    map->layoutGrid = gridObject.GetComponent<Grid>();
    map->sortingLayerName = "Rug";
    map->sortingOrder = MarkSortingOrder;
    return map;
}

EditModePreview* BuildPreview(GameObject& world, EditModeOnOffManager& manager, Tilemap* previewTilemap)
{
    GameObject* object = world.CreateChild("EditModePreview");
    object->layer = RenderLayers::EditMode;
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // The pivot is the middle of the lower edge, so the object's position is where the picture
    // stands, and a taller sprite grows upwards from it.
    renderer->pivot = { 0.5f, 0 };
    renderer->sortingOrder = PreviewSortingOrder;
    // Alpha 210 of 255 is about 82 percent, so the marked cells still show faintly through the
    // picture.
    renderer->color = { 255, 255, 255, 210 };
    object->AddComponent<BoxCollider2D>();
    auto* preview = object->AddComponent<EditModePreview>();
    preview->editModeBuilder = manager.editModeBuilder;
    preview->itemSpriteRenderer = renderer;
    preview->redTile = "cell_red";
    preview->greenTile = "cell_green";
    preview->previewTilemap = previewTilemap;
    // The map is copied once, here. ConnectEditModeToHouse has to have run before, or the preview
    // keeps a null construction map even after the builder gets one.
    preview->contstructionTileMap = manager.editModeBuilder ? manager.editModeBuilder->contructionTilemap : nullptr;
    return preview;
}

// The edit controls grow in whenever edit mode shows them and shrink away
// before it closes.
constexpr float HideLength = 0.2f;
// Position of "Hide" in the clips that AddShowAndHide pushes: "Show" is 0, "Hide" is 1. Change the
// push order there and this number has to follow.
constexpr int HideClipIndex = 1;

// Gives the object its own player holding both clips. The bar and the list go through here alike,
// so one clip index fits both.
AnimationPlayer* AddShowAndHide(GameObject& object)
{
    auto* player = object.AddComponent<AnimationPlayer>();
    player->clips.push_back(ViewParts::AppearClip("Show", 0.25f));
    AnimationClip hide;
    hide.name = "Hide";
    hide.length = HideLength;
    // Shrinks width and height from full size to nothing in 0.2 seconds; the z scale stays 1
    // because the controls are flat.
    hide.scaleKeys = { { 0, { 1, 1, 1 } }, { HideLength, { 0, 0, 1 } } };
    player->clips.push_back(hide);
    return player;
}

// A round tool button with what it does written under it, as on the hud's menu buttons.
Button* PictureButton(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& label,
    Vector2 position)
{
    // The caption is a child of the button's object, so it moves, scales and hides together with
    // the picture.
    GameObject* object = ViewParts::Rect(parent, name, position, { 140, 140 });
    ViewParts::Picture(*object, sprite);
    GameObject* caption = ViewParts::Rect(*object, "Label", { 0, -84 }, { 170, 46 });
    ViewParts::Title(*caption, label, 32, ViewParts::RibbonOutline);
    return ViewParts::PressButton(*object);
}

// Copies the preview and builder out of the manager as they are now, so BuildEditModeWorld must
// have stored the preview already. The four buttons sit 190 apart: with pictures 140 wide that
// leaves gaps of 50, and with captions 170 wide gaps of 20. A longer caption needs a wider step.
UI_EditButtons* BuildEditButtons(GameObject& group, EditModeOnOffManager& manager)
{
    GameObject* bar = ViewParts::Rect(group, "EditButtons", { 0, 150 }, { 760, 160 });
    RectTransform& rect = ViewParts::RectOf(*bar);
    // Anchored to the middle of the lower edge, so the bar keeps its place there on screens of any
    // height.
    rect.SetAnchors({ 0.5f, 0 }, { 0.5f, 0 });
    auto* buttons = bar->AddComponent<UI_EditButtons>();
    buttons->editModePreview = manager.editModePreview;
    buttons->editModeBuilder = manager.editModeBuilder;
    buttons->cancelBtn = PictureButton(*bar, "Cancel", "cancel_button", "취소", { -285, 0 });
    buttons->rotationBtn = PictureButton(*bar, "Mirror", "mirror_button", "뒤집기", { -95, 0 });
    buttons->storeBtn = PictureButton(*bar, "Store", "store_button", "보관하기", { 95, 0 });
    buttons->confirmBtn = PictureButton(*bar, "Place", "place_button", "놓기", { 285, 0 });
    return buttons;
}

// Serves as the list's entry template: the list view instantiates it once for each entry and then
// looks up the UI_EditModeItem added here. Without that component the list view logs and drops the
// entry.
void BuildListEntry(GameObject& object)
{
    // The same 160 x 160 as the cellSize that BuildItemList gives the grid layout; change both
    // together.
    object.AddComponent<RectTransform>()->sizeDelta = { 160, 160 };
    ViewParts::Picture(object, "item_cell");
    auto* entry = object.AddComponent<UI_EditModeItem>();
    entry->button = ViewParts::PressButton(object);
    GameObject* picture = ViewParts::Rect(object, "Picture", { 0, 6 }, { 100, 100 });
    // The sprite is set later, when Initialize passes the item's picture to ResizeImage.
    entry->image = ViewParts::Picture(*picture, "");
    GameObject* count = ViewParts::Rect(object, "Count", { 48, -56 }, { 60, 40 });
    entry->amountText = ViewParts::Label(*count, "0", 30);
}

// Nests panel, view and content: the view masks and scrolls, and the content inside it holds the
// entries. The title and the notice hang on the panel, outside the view, so they don't scroll
// along.
UI_EditModeItemListView* BuildItemList(GameObject& group, Player& player)
{
    GameObject* panel = ViewParts::Rect(group, "ItemList", { 230, 40 }, { 400, 720 });
    RectTransform& panelRect = ViewParts::RectOf(*panel);
    panelRect.SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    ViewParts::Picture(*panel, "popup_panel");
    GameObject* title = ViewParts::Rect(*panel, "Title", { 0, 310 }, { 360, 64 });
    ViewParts::Label(*title, "보관함", 42);
    GameObject* view = ViewParts::Rect(*panel, "View", { 0, -36 }, { 360, 600 });
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = ViewParts::Rect(*view, "Content", {}, { 0, 0 });
    RectTransform& contentRect = ViewParts::RectOf(*content);
    // The content spans the view's full width and hangs from its top edge. With the pivot at the
    // top as well, added rows extend it downwards and the first row stays put.
    contentRect.SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect.pivot = { 0.5f, 1 };
    contentRect.anchoredPosition = { 0, -10 };
    auto* layout = content->AddComponent<CraftGridLayout>();
    layout->cellSize = { 160, 160 };
    layout->spacing = { 16, 16 };
    // Two columns take 160 + 16 + 160 = 336 of the view's 360. A third would need 512 and be cut
    // off by the mask.
    layout->columns = 2;
    scroll->content = &contentRect;
    GameObject* empty = ViewParts::Rect(*panel, "Empty", { 0, -36 }, { 330, 300 });
    ViewParts::Label(*empty, "보관한 가구가 없어요.\n가구를 골라 보관하기를 누르면 여기에 모여요.", 32,
        FontStyle::Regular);
    auto* notice = panel->AddComponent<EmptyListNotice>();
    notice->list = content;
    notice->notice = empty;
    auto* list = panel->AddComponent<UI_EditModeItemListView>();
    // The list reads the player's inventory in its Awake, so this has to be set before that runs.
    // The address is kept, so the player must outlive the list.
    list->player = &player;
    list->editModeitemTemplate = BuildListEntry;
    list->itemContainer = content;
    return list;
}

// Receives the group to close, the general UI group and the hide animator, which is why
// BuildEditModeUi makes the animator before this button.
CloseEditMode* BuildCloseButton(GameObject& group, GameObject* generalUIGroup, HideAnimator* hideAnimator)
{
    GameObject* object = ViewParts::Rect(group, "Close", { -90, -90 }, { 110, 110 });
    ViewParts::RectOf(*object).SetAnchors({ 1, 1 }, { 1, 1 });
    ViewParts::Picture(*object, "close_button");
    auto* close = object->AddComponent<CloseEditMode>();
    close->closeButton = ViewParts::PressButton(*object);
    close->targetClose = &group;
    close->OnUIgroup = generalUIGroup;
    close->hideAnimator = hideAnimator;
    return close;
}

// Built under menuParent and not under the edit group: the group starts inactive, and a button
// inside it could not be pressed to get into edit mode.
UI_EditModeMenuButton* BuildMenuButton(GameObject& menuParent, GameObject& group, GameObject* generalUIGroup,
    EditModeOnOffManager& manager)
{
    GameObject* object = ViewParts::Rect(menuParent, "EditModeButton", { -300, 150 }, { 150, 150 });
    ViewParts::RectOf(*object).SetAnchors({ 1, 0 }, { 1, 0 });
    ViewParts::Picture(*object, "menu_edit");
    auto* menu = object->AddComponent<UI_EditModeMenuButton>();
    menu->button = ViewParts::PressButton(*object);
    menu->EditModeUIGroup = &group;
    menu->GeneralUIGroup = generalUIGroup;
    menu->editModeOnOffManager = &manager;
    return menu;
}

// The component sits on a holder that fills the canvas, while the gauge is a child. The gauge can
// thus be switched off without switching off the component that shows it.
EditModeEnterArrow* BuildEnterArrow(GameObject& canvas)
{
    GameObject* holder = ViewParts::Fill(canvas, "EditModeEnterArrow");
    auto* arrow = holder->AddComponent<EditModeEnterArrow>();
    GameObject* gauge = ViewParts::Rect(*holder, "Gauge", {}, { 120, 120 });
    ViewParts::Picture(*gauge, "hold_gauge_frame");
    GameObject* fill = ViewParts::Fill(*gauge, "Fill");
    Image* fillImage = ViewParts::Picture(*fill, "hold_gauge_fill");
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Vertical;
    // A filled image shows the share given by fillAmount, so 0 starts the gauge empty; it then
    // fills vertically.
    fillImage->fillAmount = 0;
    gauge->SetActive(false);
    arrow->arrow = gauge;
    arrow->fillImage = fillImage;
    return arrow;
}

} // namespace

// The manager's preview and the tile data's grid layout are not set here. BuildEditModeWorld fills
// in the first and needs the second.
EditModeParts BuildEditModeManagers(Scene& scene)
{
    GameObject* object = scene.CreateObject("EditMode");
    EditModeParts parts;
    parts.manager = object->AddComponent<EditModeOnOffManager>();
    parts.builder = object->AddComponent<EditModeBuilder>();
    parts.tiles = object->AddComponent<TileDataManager>();
    parts.manager->editModeBuilder = parts.builder;
    parts.manager->tileDataManager = parts.tiles;
    parts.tiles->editModeBuilder = parts.builder;
    return parts;
}

// Uses the builder without a null check, so pass the parts that BuildEditModeManagers returned.
// Run it before BuildEditModeWorld, which copies the construction map.
void ConnectEditModeToHouse(const EditModeParts& editMode, const HouseParts& house)
{
    editMode.builder->contructionTilemap = house.construction;
    editMode.builder->furnitureTemplate = FurnitureTemplate;
    editMode.builder->furnitureTransform = house.furnitureHolder;
}

EditModeWorld BuildEditModeWorld(GameObject& world, EditModeOnOffManager& manager)
{
    EditModeWorld built;
    // A missing tile data manager counts as a missing grid, so both cases end in the same log line
    // below.
    Grid* grid = manager.tileDataManager ? manager.tileDataManager->gridLayout : nullptr;
    if (!grid || !manager.editModeBuilder) {
        Log::Write("BuildEditModeWorld: no grid layout or builder, edit mode has no preview");
        // Both members are still null here, and the manager and builder keep whatever preview they
        // had.
        return built;
    }
    // The tile map comes first because the preview stores a pointer to it.
    built.previewTilemap = BuildPreviewTilemap(*grid->gameObject);
    built.preview = BuildPreview(world, manager, built.previewTilemap);
    manager.editModePreview = built.preview;
    manager.editModeBuilder->editModePreview = built.preview;
    return built;
}

// Builds from the inside out: the list before the buttons that refer to it, and both before the
// animator that plays their clips. The manager gets its pointers last, once the controls exist.
EditModeUi BuildEditModeUi(GameObject& canvas, GameObject& menuParent, GameObject* generalUIGroup,
    EditModeOnOffManager& manager, Player& player)
{
    EditModeUi built;
    GameObject* group = ViewParts::Fill(canvas, "EditModeUI");
    built.editModeUIGroup = group;
    built.itemListView = BuildItemList(*group, player);
    built.editButtons = BuildEditButtons(*group, manager);
    built.editButtons->itemListView = built.itemListView;
    auto* hideAnimator = group->AddComponent<HideAnimator>();
    hideAnimator->elementIndex = HideClipIndex;
    // Each element is the player that AddShowAndHide has just added, and HideClipIndex picks
    // "Hide" in both.
    hideAnimator->anims = { AddShowAndHide(*built.editButtons->gameObject),
        AddShowAndHide(*built.itemListView->gameObject) };
    built.close = BuildCloseButton(*group, generalUIGroup, hideAnimator);
    // Switched off only after its children are built. The menu button and the gauge lie outside
    // the group and are not affected.
    group->SetActive(false);
    built.menuButton = BuildMenuButton(menuParent, *group, generalUIGroup, manager);
    built.enterArrow = BuildEnterArrow(canvas);
    manager.ui_EditButtons = built.editButtons;
    manager.uI_EditModeItemListView = built.itemListView;
    manager.uI_EditModeMenuButton = built.menuButton;
    // The hub is optional: without one the gauge is still built and returned, only not registered.
    if (UIManager::Instance)
        UIManager::Instance->enterArrow = built.enterArrow;
    return built;
}
