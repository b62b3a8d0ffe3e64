#pragma once

#include "platform/Math.h"

class Camera;
class CameraMove;
class CamerRenderSetter;
class CameraResoultion;
class CanvasResoultion;
class GameObject;
class PlayerInputController;
class RectTransform;
class Scene;
class ScreenClickReceiver;
class WorldBound;

struct CameraRig {
    Camera* camera = nullptr;
    CameraMove* cameraMove = nullptr;
    WorldBound* worldBound = nullptr;
    CamerRenderSetter* renderSetter = nullptr;
    CameraResoultion* resolution = nullptr;
    PlayerInputController* input = nullptr;
};

// Adds the pan, the screen fitting and the game-wide touch handler to the
// camera's object, and the house bound to boundObject, wired together. Call
// it inside the scene's assembly. boundObject must be an object of its own
// with a BoxCollider2D covering the whole house; it is put on the render
// layer "Bound" and sorted behind every other collider, so presses on
// furniture, the cat and dropped items reach them and not the background.
// The cat may be null here and set on rig.input->cat later.
CameraRig BuildCameraRig(Camera& camera, GameObject& boundObject, ScreenClickReceiver* cat);

// Shrinks uiContainer on screens wider than the picture; canvasRect is the
// root canvas's rectangle.
CanvasResoultion* AddCanvasResoultion(GameObject& uiContainer, RectTransform* canvasRect);

// Where the game's camera looks and the box of the house it may pan over, in
// world units, as the house layout gives them.
struct CameraPlacement {
    Vector2 position;
    float orthographicSize = 3;
    Vector2 boundMin;
    Vector2 boundMax;
};

// The game's camera "Main Camera" with its rig, and the house's background
// "HouseBound" where presses that hit nothing else land. hiddenLayers is a
// mask of the render layers it does not draw. Call inside the scene's assembly.
CameraRig BuildGameCamera(Scene& scene, const CameraPlacement& placement, int hiddenLayers, ScreenClickReceiver* cat);

// The screen canvas. Every screen of the game lies in its container
// "Screens", which shrinks on screens wider than the picture: the counters
// and menu buttons under "Hud" (hidden in edit mode) and in front of them the
// popups under "Popups".
struct ScreenCanvas {
    GameObject* screens = nullptr;
    GameObject* hud = nullptr;
    GameObject* popups = nullptr;
};
ScreenCanvas BuildScreenCanvas(Scene& scene);
