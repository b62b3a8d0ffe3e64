#include "camera/CameraMove.h"

#include <algorithm>

#include "camera/PlayerInputController.h"
#include "camera/WorldBound.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/input/InputAction.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "state/GameManager.h"

namespace {

constexpr float DeadZone = 0.1f;

// The house cannot be panned until the third tutorial stage is done, unless
// the tutorial is switched off for testing.
bool PanAllowed()
{
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return true;
    return Player::Instance && Player::Instance->onboard3;
}

}

// The limits follow the viewport the camera has at start; the screen fitter
// sets it at creation, so this is the picture's fixed aspect.
void CameraMove::Start()
{
    const float halfWidth = camera->orthographicSize * camera->Aspect();
    const Bounds2D& bounds = worldBound->bounds;
    CameraBounds = { { bounds.min.x + halfWidth, bounds.min.y }, { bounds.max.x - halfWidth, bounds.max.y } };
}

void CameraMove::Move()
{
    if (!PanAllowed())
        return;
    InputAction* position = PlayerInputController->ClickPosition;
    if (!position)
        return;
    difference = ChangeToWorldPoint(position->ReadValue()) - PlayerInputController->PrevClick;
    if (difference.XY().Length() < DeadZone)
        return;
    const Vector3 current = camera->gameObject->Position();
    TargetPosition = { current.x - difference.x, current.y, current.z };
    TargetPosition = GetCameraBounds();
    camera->gameObject->SetPosition(TargetPosition);
}

Vector3 CameraMove::GetCameraBounds() const
{
    const float x = std::max(CameraBounds.min.x, std::min(TargetPosition.x, CameraBounds.max.x));
    return { x, TargetPosition.y, TargetPosition.z };
}

Vector3 CameraMove::ChangeToWorldPoint(Vector2 screen) const
{
    Camera* through = Camera::main() ? Camera::main() : camera;
    return through->ScreenToWorldPoint({ screen.x, screen.y, 0 });
}

void CameraMove::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CameraMove.camera", camera);
    check.Require("CameraMove.worldBound", worldBound);
    check.Require("CameraMove.PlayerInputController", PlayerInputController);
}
