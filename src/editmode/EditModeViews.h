#pragma once

class CloseEditMode;
class EditModeBuilder;
class EditModeEnterArrow;
class EditModeOnOffManager;
class EditModePreview;
class GameObject;
class Player;
class Scene;
class Tilemap;
class TileDataManager;
class UI_EditButtons;
class UI_EditModeItemListView;
class UI_EditModeMenuButton;
struct HouseParts;

// Edit mode's managers on an object "EditMode" of their own: the switch in and
// out of edit mode, the builder that places furniture and the grid's tile
// data, wired to each other. The house builder takes the tile data.
struct EditModeParts {
    EditModeOnOffManager* manager = nullptr;
    EditModeBuilder* builder = nullptr;
    TileDataManager* tiles = nullptr;
};
EditModeParts BuildEditModeManagers(Scene& scene);

// Points the builder at the house's construction map, its furniture holder
// and the house's furniture template. Call once the house has its spawner.
void ConnectEditModeToHouse(const EditModeParts& editMode, const HouseParts& house);

// The world side of edit mode: the preview tile map on the house grid that
// shows the green and red cells, and the preview object that follows the
// finger. Both are drawn on the "EditMode" layer.
struct EditModeWorld {
    Tilemap* previewTilemap = nullptr;
    EditModePreview* preview = nullptr;
};

// Needs the manager's builder (with its construction tile map) and its tile
// data manager (with its grid layout) already set. Wires the preview into the
// manager and the builder.
EditModeWorld BuildEditModeWorld(GameObject& world, EditModeOnOffManager& manager);

// The screen side: the edit UI group (the bar of edit buttons, the list of
// placeable items, the close button), the edit-mode menu button and the hold
// gauge over pressed furniture.
struct EditModeUi {
    // Hidden outside edit mode.
    GameObject* editModeUIGroup = nullptr;
    UI_EditButtons* editButtons = nullptr;
    UI_EditModeItemListView* itemListView = nullptr;
    CloseEditMode* close = nullptr;
    UI_EditModeMenuButton* menuButton = nullptr;
    EditModeEnterArrow* enterArrow = nullptr;
};

// Call after BuildEditModeWorld. generalUIGroup is the object holding the
// normal game UI, hidden while editing; the menu button is created under
// menuParent. Wires the controls into the manager and the gauge into the UI
// hub when there is one.
EditModeUi BuildEditModeUi(GameObject& canvas, GameObject& menuParent, GameObject* generalUIGroup,
    EditModeOnOffManager& manager, Player& player);
