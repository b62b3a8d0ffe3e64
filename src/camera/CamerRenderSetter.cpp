#include "camera/CamerRenderSetter.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

void CamerRenderSetter::Awake()
{
    if (!camera)
        camera = gameObject->GetComponent<Camera>();
}

// Our renderer sorts every camera's sprites by height along the up axis
// already (after sorting layer and order), which is the order this game
// needs; there is no other mode to switch from, so only a missing camera
// is worth a line.
void CamerRenderSetter::Start()
{
    if (!camera)
        Log::Write("CamerRenderSetter: " + gameObject->name + " has no camera to sort");
}
