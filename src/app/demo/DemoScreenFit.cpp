/*
 * Recomputes the camera's viewport from the current screen size in Awake and again in each
 * LateUpdate, so the view is fitted from the start and a resize needs no event.
 */
#include "app/demo/DemoScreenFit.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

void DemoScreenFit::Awake()
{
    Fit();
}

void DemoScreenFit::LateUpdate()
{
    Fit();
}

void DemoScreenFit::Fit()
{
    Camera* camera = gameObject->GetComponent<Camera>();
    if (!camera) {
        Log::Write("DemoScreenFit needs a Camera on " + gameObject->name);
        return;
    }
    camera->rect = LetterboxViewport(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}
