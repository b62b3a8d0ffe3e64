#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds2D.h"

class Camera;
class PlayerInputController;
class WorldBound;

// Pans the camera sideways so that the point of the house under the finger
// stays under it, within the house's bounds.
class CameraMove : public Component {
public:
    Camera* camera = nullptr;
    WorldBound* worldBound = nullptr;
    ::PlayerInputController* PlayerInputController = nullptr;
    // The finger's world point minus the press point, last computed.
    Vector3 difference;
    // Where the camera's centre may go in x (y is the bound's own, unused).
    Bounds2D CameraBounds;
    Vector3 TargetPosition;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Move();
    // TargetPosition with its x clamped to CameraBounds; the lower limit wins if they cross.
    Vector3 GetCameraBounds() const;
    Vector3 ChangeToWorldPoint(Vector2 screen) const;
};
