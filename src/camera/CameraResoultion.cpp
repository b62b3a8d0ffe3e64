/*
 * Derives the viewport of the camera on the same object from the current screen size, once at
 * creation and again at each update; without a camera, Fit returns and changes nothing.
 */
#include "camera/CameraResoultion.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

// A missing camera is reported once, at creation, not every frame.
void CameraResoultion::Awake()
{
    Fit();
    if (!mainCamera)
        Log::Write("CameraResoultion: " + gameObject->name + " has no camera");
}

void CameraResoultion::Update()
{
    Fit();
}

void CameraResoultion::Fit()
{
    mainCamera = gameObject->GetComponent<Camera>();
    if (!mainCamera)
        return;
    mainCamera->rect = LetterboxViewport(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
}
