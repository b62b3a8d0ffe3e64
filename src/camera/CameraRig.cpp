/*
 * Assembles the camera and the screen canvas of a scene. BuildGameCamera creates the camera object
 * and the background object and passes them to BuildCameraRig, which adds the components and links
 * them by plain pointers, the input handler and the pan pointing at each other. BuildScreenCanvas
 * separately nests the UI containers under a root canvas and puts the fitter on the outer one. The
 * returned structs only borrow what was created.
 */
#include "camera/CameraRig.h"

#include <limits>

#include "camera/CamerRenderSetter.h"
#include "camera/CameraMove.h"
#include "camera/CameraResoultion.h"
#include "camera/CanvasResoultion.h"
#include "camera/PlayerInputController.h"
#include "camera/WorldBound.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/ViewParts.h"

namespace {

// The hit test orders a collider by its object's sprite; an empty sprite is
// never drawn but puts the bound at the very back.
void SendToBack(GameObject& boundObject)
{
    // An existing sprite keeps its own sorting; the bound is then not pushed back, and only the
    // log tells.
    if (boundObject.GetComponent<SpriteRenderer>()) {
        Log::Write("BuildCameraRig: " + boundObject.name + " has a sprite, the bound may cover other colliders");
        return;
    }
    auto* order = boundObject.AddComponent<SpriteRenderer>();
    order->sortingLayerName = SortingLayers::Order().front();
    order->sortingOrder = std::numeric_limits<int>::min();
}

}

CameraRig BuildCameraRig(Camera& camera, GameObject& boundObject, ScreenClickReceiver* cat)
{
    // A missing collider does not stop the build: the rig is still wired, but WorldBound finds no
    // box to copy.
    if (!boundObject.GetComponent<BoxCollider2D>())
        Log::Write("BuildCameraRig: " + boundObject.name + " has no collider covering the house");
    boundObject.layer = RenderLayers::Bound;
    SendToBack(boundObject);

    GameObject& cameraObject = *camera.gameObject;
    CameraRig rig;
    rig.camera = &camera;
    rig.worldBound = boundObject.AddComponent<WorldBound>();
    rig.resolution = cameraObject.AddComponent<CameraResoultion>();
    rig.renderSetter = cameraObject.AddComponent<CamerRenderSetter>();
    rig.renderSetter->camera = &camera;
    rig.cameraMove = cameraObject.AddComponent<CameraMove>();
    rig.input = cameraObject.AddComponent<PlayerInputController>();
    rig.cameraMove->camera = &camera;
    rig.cameraMove->worldBound = rig.worldBound;
    rig.cameraMove->PlayerInputController = rig.input;
    rig.input->cameraMove = rig.cameraMove;
    rig.input->cat = cat;
    return rig;
}

CanvasResoultion* AddCanvasResoultion(GameObject& uiContainer, RectTransform* canvasRect)
{
    auto* fitter = uiContainer.AddComponent<CanvasResoultion>();
    // The fitter's Awake already reads through canvasRect, so it must be set before Awake runs.
    fitter->canvasRect = canvasRect;
    return fitter;
}

CameraRig BuildGameCamera(Scene& scene, const CameraPlacement& placement, int hiddenLayers, ScreenClickReceiver* cat)
{
    GameObject* object = scene.CreateObject("Main Camera");
    object->transform.localPosition = { placement.position.x, placement.position.y, -10 };
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = placement.orthographicSize;
    // Clears the hidden layers' bits from the full mask; a hiddenLayers of 0 leaves the camera
    // drawing every layer.
    camera->cullingMask = RenderLayers::Everything & ~hiddenLayers;

    GameObject* bound = scene.CreateObject("HouseBound");
    auto* collider = bound->AddComponent<BoxCollider2D>();
    // The corners become a size and a centre: boundMin (-4, -1) and boundMax (6, 5) give size (10,
    // 6) and offset (1, 2).
    collider->size = placement.boundMax - placement.boundMin;
    collider->offset = (placement.boundMin + placement.boundMax) * 0.5f;
    return BuildCameraRig(*camera, *bound, cat);
}

ScreenCanvas BuildScreenCanvas(Scene& scene)
{
    GameObject* object = scene.CreateObject("Canvas");
    // Children take their parent's layer: everything under the canvas is UI.
    object->layer = RenderLayers::UI;
    auto* canvasRect = object->AddComponent<RectTransform>();
    // A screen narrower than the reference (a 4:3 tablet) gets a taller canvas
    // rather than losing the sides of the wide popups.
    object->AddComponent<Canvas>()->expand = true;
    ScreenCanvas canvas;
    canvas.screens = ViewParts::Fill(*object, "Screens");
    // The fitter scales Screens but measures the root canvas, so its own scaling does not feed
    // back into the measurement; Hud and Popups shrink along as children.
    AddCanvasResoultion(*canvas.screens, canvasRect);
    canvas.hud = ViewParts::Fill(*canvas.screens, "Hud");
    canvas.popups = ViewParts::Fill(*canvas.screens, "Popups");
    return canvas;
}
