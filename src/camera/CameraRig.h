#pragma once

class Camera;
class CameraMove;
class CamerRenderSetter;
class CameraResoultion;
class CanvasResoultion;
class GameObject;
class PlayerInputController;
class RectTransform;
class ScreenClickReceiver;
class WorldBound;

struct CameraRig {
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
