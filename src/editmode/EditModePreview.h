#pragma once

#include <string>

#include "content/ItemSO.h"
#include "editmode/CurrentEditModeItem.h"
#include "interior/TileData.h"
#include "platform/Component.h"
#include "platform/Math.h"

class EditModeBuilder;
class GameObject;
class SpriteRenderer;
class Tilemap;
class TileDataManager;

// The picture of the held item that follows the finger from cell to cell,
// with every cell of its footprint marked free (green) or blocked (red).
class EditModePreview : public Component {
public:
    EditModeBuilder* editModeBuilder = nullptr;
    // Its own object, taken at creation.
    GameObject* editModePreview = nullptr;
    SpriteRenderer* itemSpriteRenderer = nullptr;
    CurrentEditModeItem currentEditModeItem;
    bool isNewItem = false;
    // The result of the last footprint check.
    bool placeable = false;
    // The footprint box at the preview's position, and the box last painted.
    BoundsInt area;
    BoundsInt prevArea;
    std::string redTile;
    std::string greenTile;
    Tilemap* previewTilemap = nullptr;
    Tilemap* contstructionTileMap = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Start() override;

    // Picks an object of the house: its footprint leaves its grid.
    void InitializeForPlacedItem(const ItemSO* itemSO, GameObject* targetPlacedItem, Vector3 originPos, int id);
    // Takes an item from the inventory onto the screen centre.
    void InitializeForNewItem(const ItemSO* itemSO);
    void ShowPreview();
    // After a placement or a store.
    void HidePreview();
    void HidePreviewWhenCanceled();
    void EditModeOff();
    // Reverts the held item; callers set cleared.
    void InitializePreview();
    void SetInitPosition(Vector2 initial);
    void SetPosition(Vector2 TouchPosition);
    void SetSpriteAndColliderSize();
    void CheckPlacable();
    void ClearPrevArea();
    void PreviewTransformInitalize();

    bool Cleared() const { return currentEditModeItem.cleared; }

    bool HandlesPointer() const override { return true; }
    void OnDrag(const PointerEventData& data) override;

private:
    TileDataManager* Tiles() const;
    void MoveToCell(Vector3Int cell);
    void UpdateArea();
    void Show(bool visible);
};
