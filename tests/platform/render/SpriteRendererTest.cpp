/*
 * Checks where a sprite lands in the world when flipX, a turned parent or a negative scale mirrors
 * it. One sprite object under one parent is set up once, then each table row changes those inputs
 * and compares the mirror state, the left edge and the width. The manifest is shared state,
 * replaced for the test and loaded again at its end.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteManifest.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteRendererTest, MirroringFlipsThePictureAndItsPivotWhileScaleSizesIt)
{
    SpriteManifest::LoadFromString(R"({"sofa": {"twemoji": "1f6cb", "size": [2, 1], "space": "world"},
        "panel": {"twemoji": "1f6cb", "size": [300, 100], "space": "ui"}})",
        ".");
    Scene scene;
    scene.BeginAssembly();
    GameObject* parent = scene.CreateObject("slot");
    GameObject* object = parent->CreateChild("sofa");
    object->transform.localPosition = { 1, 0, 0 };
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = "sofa";
    sprite->pivot = { 0.25f, 0 };
    scene.EndAssembly();

    struct Case {
        const char* name;
        bool flipX;
        float parentTurnY;
        float scaleX;
        bool flipped;
        float minX;
    };
    // minX is the object's world x less the part of the width left of the pivot: 0.25 * 2 = 0.5
    // when plain, 0.75 * 2 = 1.5 when mirrored, 0.25 * 4 = 1 at double width.
    const Case cases[] = {
        { "plain", false, 0, 1, false, 1 - 0.5f },
        { "flipX", true, 0, 1, true, 1 - 1.5f },
        // A 180° turn of the parent mirrors the child's position too.
        { "mirrored parent", false, 180, 1, true, -1 - 1.5f },
        { "mirrored and flipX", true, 180, 1, false, -1 - 0.5f },
        { "negative scale", false, 0, -1, true, 1 - 1.5f },
        { "double width", false, 0, 2, false, 1 - 1.0f },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        sprite->flipX = test.flipX;
        parent->transform.localEulerAngles = { 0, test.parentTurnY, 0 };
        object->transform.localScale = { test.scaleX, 1, 1 };
        EXPECT_EQ(sprite->DrawsFlippedX(), test.flipped);
        EXPECT_NEAR(sprite->Bounds().min.x, test.minX, 1e-5);
        EXPECT_NEAR(sprite->Bounds().Size().x, 2 * std::fabs(test.scaleX), 1e-5);
    }
    // A UI-sized picture used in the world counts 100 UI units to a world unit.
    sprite->sprite = "panel";
    // The last table row left a scale of 2 behind.
    object->transform.localScale = { 1, 1, 1 };
    EXPECT_NEAR(sprite->DrawSize().x, 3, 1e-5);
    SpriteManifest::Load(SpriteManifest::DefaultPath());
}

}
