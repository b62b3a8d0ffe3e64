/*
 * Builds the demo scene in code: a camera, a tiled room with furniture, a cat, and a canvas with a
 * title, a popup and a notice. The order in Build follows what each part needs: the room's drag
 * handler takes the camera, and the cat takes the notice that the canvas step returns. The room is
 * laid out in world units from a few constants, while the canvas helpers place rectangles relative
 * to an anchor of their parent. Helpers return the component that their caller still has to wire.
 */
#include "app/demo/DemoScene.h"

#include "app/demo/DemoCameraPan.h"
#include "app/demo/DemoCat.h"
#include "app/demo/DemoNotice.h"
#include "app/demo/DemoPopup.h"
#include "app/demo/DemoScreenFit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace {

// The room: 20 units wide, 3 units of wall over 2 units of floor;
// the camera shows 5 units of height, so dragging reveals the rest.
constexpr int roomColumns = 20;
constexpr int wallRows = 3;
constexpr int floorRows = 2;
// Half of the 5 units that wall and floor make together. With the camera at y 0 the view spans
// -2.5 to 2.5, exactly the room's height, so panning sideways is enough.
constexpr float viewHalfHeight = 2.5f;
// The lower left corner, at minus half the room's width and height, which centres the room on the
// origin. It must change together with the sizes above.
constexpr Vector3 roomCorner { -10, -2.5f, 0 };

const Color ink { 84, 56, 40, 255 };

Camera* BuildCamera(Scene& scene)
{
    GameObject* object = scene.CreateObject("Main Camera");
    object->transform.localPosition = { 0, 0, -10 };
    Camera* camera = object->AddComponent<Camera>();
    camera->orthographicSize = viewHalfHeight;
    // The fit looks for the Camera on its own object, so it has to sit beside it.
    object->AddComponent<DemoScreenFit>();
    return camera;
}

// Covers a box of the room (in units from its corner) with one tile. Each
// tile picture has its own size, so each gets its own grid of that pitch;
// a last row that does not fit reaches above the box, out of the picture.
void AddTiles(GameObject& room, const char* name, const char* tile, Vector2 from, Vector2 size)
{
    GameObject* object = room.CreateChild(name);
    object->transform.localPosition = { from.x, from.y, 0 };
    Vector2 pitch = SpriteManifest::SizeIn(tile, SpriteSpace::World);
    // A picture without a usable size would lead to a division by zero below; one unit per tile
    // keeps the counts finite.
    if (pitch.x <= 0 || pitch.y <= 0)
        pitch = { 1, 1 };
    object->AddComponent<Grid>()->cellSize = { pitch.x, pitch.y, 1 };
    Tilemap* tiles = object->AddComponent<Tilemap>();
    tiles->sortingLayerName = "Rug";
    // Below the rug, which shares the layer.
    tiles->sortingOrder = -100;
    // Rounding up covers the box even when the last tile fits only in part: a height of 3 with a
    // pitch of 2 gives 1.5, so 2 rows. The small slack absorbs float error, so that a ratio of
    // 4.00001 still gives 4 tiles and not 5.
    int columns = static_cast<int>(std::ceil(size.x / pitch.x - 1e-3f));
    int rows = static_cast<int>(std::ceil(size.y / pitch.y - 1e-3f));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            tiles->SetTile({ column, row, 0 }, tile);
    }
}

void AddFurniture(Scene& scene, GameObject& room, const char* sprite, Vector3 position, const char* layer = "Default")
{
    GameObject* object = scene.CreateObject(sprite, &room);
    // The position is in scene coordinates, although the parent stands at the room's corner.
    object->SetPosition(position);
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayerName = layer;
    // The pivot is the middle of the bottom edge, so a position names the spot where the piece
    // stands.
    renderer->pivot = { 0.5f, 0 };
}

void BuildRoom(Scene& scene, Camera* camera)
{
    GameObject* room = scene.CreateObject("Room");
    room->transform.localPosition = roomCorner;
    // A shabby half and a restored half make the pan easy to see.
    const float half = roomColumns / 2.0f;
    AddTiles(*room, "ShabbyFloor", "room_floor_shabby", { 0, 0 }, { half, floorRows });
    AddTiles(*room, "FreshFloor", "room_floor_fresh", { half, 0 }, { half, floorRows });
    AddTiles(*room, "ShabbyWall", "room_wall_shabby", { 0, floorRows }, { half, wallRows });
    AddTiles(*room, "FreshWall", "room_wall_fresh", { half, floorRows }, { half, wallRows });

    BoxCollider2D* collider = room->AddComponent<BoxCollider2D>();
    collider->size = { roomColumns, wallRows + floorRows };
    // The object's origin is the room's corner, so the box is shifted by half its size, { 10, 2.5
    // }, to cover the whole room and catch a drag that starts anywhere on it.
    collider->offset = { roomColumns / 2.0f, (wallRows + floorRows) / 2.0f };
    DemoCameraPan* pan = room->AddComponent<DemoCameraPan>();
    pan->camera = camera;
    // The camera's centre must stay half a view away from each end, or the picture would show past
    // the walls. With an aspect of 2, for example, the half width would be 5 and x would run from
    // -5 to 5.
    float halfWidth = viewHalfHeight * PictureAspect;
    pan->minX = roomCorner.x + halfWidth;
    pan->maxX = roomCorner.x + roomColumns - halfWidth;

    AddFurniture(scene, *room, "Room_Window", { -2.5f, 0.4f, 0 });
    AddFurniture(scene, *room, "Room_Light", { -5.2f, -1.2f, 0 });
    AddFurniture(scene, *room, "Room_Bed", { -3.8f, -1.6f, 0 });
    // The rug goes on the tiles' layer, where their order of -100 keeps them beneath it.
    AddFurniture(scene, *room, "Room_Rug", { 0.3f, -2.2f, 0 }, "Rug");
    AddFurniture(scene, *room, "Room_Desk", { 3.2f, -1.2f, 0 });
    AddFurniture(scene, *room, "Room_Chair", { 2.6f, -1.4f, 0 });
    AddFurniture(scene, *room, "Room_FlowerPot", { 4.8f, -1.3f, 0 });
    AddFurniture(scene, *room, "Room_Window", { 6.5f, 0.4f, 0 });
    AddFurniture(scene, *room, "Room_Drawer", { 8.0f, -1.3f, 0 });
}

DemoCat* BuildCat(Scene& scene)
{
    GameObject* cat = scene.CreateObject("Cat");
    cat->transform.localPosition = { 0.3f, -1.9f, 0 };
    cat->transform.localScale = { 1.6f, 1.6f, 1 };
    SpriteRenderer* sprite = cat->AddComponent<SpriteRenderer>();
    sprite->sprite = "DemoCat";
    sprite->pivot = { 0.5f, 0 };
    BoxCollider2D* collider = cat->AddComponent<BoxCollider2D>();
    collider->size = { 0.7f, 0.7f };
    // The sprite's pivot is at the feet, so the box is raised by half its height to reach from the
    // feet upwards.
    collider->offset = { 0, 0.35f };
    AudioSource* voice = cat->AddComponent<AudioSource>();
    voice->clip = AudioClip::LoadSound("pop");
    DemoCat* demoCat = cat->AddComponent<DemoCat>();
    demoCat->voice = voice;
    // The notice is still unset here, because the canvas that holds it is built afterwards.
    return demoCat;
}

// Pivot and anchor are the same point, so position is the gap between matching corners. The close
// button's { 1, 1 } with { -30, -30 } puts its upper right corner 30 left of and 30 below the
// popup's.
RectTransform* AddRect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size)
{
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

Text* AddText(GameObject& parent, const char* name, std::string content, float size, Color color)
{
    GameObject* object = parent.CreateChild(name);
    // Stretched over the parent, so the text takes its area from the parent's rectangle and needs
    // no size of its own.
    object->AddComponent<RectTransform>()->Stretch();
    Text* text = object->AddComponent<Text>();
    text->text = std::move(content);
    text->fontSize = size;
    text->fontStyle = FontStyle::Bold;
    text->color = color;
    return text;
}

Button* AddButton(GameObject& parent, const char* name, const char* sprite, Vector2 anchor, Vector2 position,
    Vector2 size)
{
    GameObject* object = parent.CreateChild(name);
    AddRect(*object, anchor, position, size);
    object->AddComponent<Image>()->sprite = sprite;
    return object->AddComponent<Button>();
}

DemoPopup* BuildPopup(GameObject& canvas)
{
    GameObject* popup = canvas.CreateChild("Popup");
    AddRect(*popup, { 0.5f, 0.5f }, { 0, 0 }, { 900, 640 });
    popup->AddComponent<Image>()->sprite = "popup_panel";
    AddText(*popup, "Message", "작은 창이에요.\n오른쪽 위의 버튼으로 닫아요.", 52, ink);
    auto* demoPopup = popup->AddComponent<DemoPopup>();
    demoPopup->closeButton = AddButton(*popup, "CloseButton", "close_button", { 1, 1 }, { -30, -30 }, { 110, 110 });
    // Hidden until the open button is pressed. That button is a child of the canvas, so
    // BuildCanvas creates and assigns it.
    popup->SetActive(false);
    return demoPopup;
}

DemoNotice* BuildNotice(GameObject& canvas)
{
    GameObject* host = canvas.CreateChild("Notice");
    host->AddComponent<RectTransform>()->Stretch();
    GameObject* panel = host->CreateChild("NoticePanel");
    AddRect(*panel, { 0.5f, 1 }, { 0, -170 }, { 520, 160 });
    panel->AddComponent<Image>()->sprite = "speech_bubble";
    DemoNotice* notice = host->AddComponent<DemoNotice>();
    notice->panel = panel;
    notice->label = AddText(*panel, "NoticeText", "", 48, ink);
    notice->startText = "어서 와요!";
    panel->SetActive(false);
    return notice;
}

DemoNotice* BuildCanvas(Scene& scene)
{
    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();

    GameObject* title = canvasObject->CreateChild("TitleRibbon");
    AddRect(*title, { 0.5f, 1 }, { 0, -20 }, { 1500, 130 });
    title->AddComponent<Image>()->sprite = "title_ribbon";
    AddText(*title, "TitleText", "고양이를 눌러 보세요! 방은 좌우로 끌어서 둘러봐요.", 46, { 255, 255, 255, 255 });

    DemoPopup* popup = BuildPopup(*canvasObject);
    Button* open = AddButton(*canvasObject, "PopupButton", "button_orange", { 1, 0 }, { -40, 40 }, { 320, 120 });
    AddText(*open->gameObject, "Label", "창 열기", 46, { 255, 255, 255, 255 });
    popup->openButton = open;
    // The popup draws over the button that opens it.
    popup->gameObject->SetSiblingIndex(static_cast<int>(canvasObject->Children().size()) - 1);
    // Built last, so the notice is the last sibling and draws over the popup as well.
    return BuildNotice(*canvasObject);
}

}

void DemoScene::Build(Scene& scene, GameHost&)
{
    Camera* camera = BuildCamera(scene);
    BuildRoom(scene, camera);
    DemoCat* cat = BuildCat(scene);
    cat->notice = BuildCanvas(scene);
}
