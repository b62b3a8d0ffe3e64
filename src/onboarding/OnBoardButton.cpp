#include "onboarding/OnBoardButton.h"

#include "platform/GameObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"

// A world button stands on its foot; the middle of its touch area is what
// the player sees as the button.
Vector2 OnBoardButton::ScreenPosition() const
{
    GameObject* target = Registered();
    Camera* camera = Camera::main();
    if (!target || !camera)
        return {};
    Vector3 world = target->Position();
    if (auto* area = target->GetComponent<BoxCollider2D>()) {
        const Bounds2D bounds = area->WorldBounds();
        world = { (bounds.min.x + bounds.max.x) / 2, (bounds.min.y + bounds.max.y) / 2, world.z };
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return { screen.x, screen.y };
}
