#pragma once

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

// A scene with a reference-size screen canvas, assembled by each test, with
// steps of game time.
class UiSceneFixture : public ::testing::Test {
protected:
    UiSceneFixture()
    {
        Log::SetEcho(false);
        Log::Clear();
        Screen::Set(2337, 1080);
        scene.BeginAssembly();
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // Ends the assembly and runs the first frame (the starts).
    void Assemble()
    {
        scene.EndAssembly();
        StepSeconds(1.0f / 60);
    }

    void StepSeconds(float seconds)
    {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    GameObject* UiChild(GameObject* parent, const std::string& name, Vector2 position = {}, Vector2 size = { 100, 100 })
    {
        GameObject* child = scene.CreateObject(name, parent);
        auto* rect = child->AddComponent<RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return child;
    }

    Scene scene;
    GameObject* canvas = nullptr;
};
