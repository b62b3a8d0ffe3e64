/*
 * Checks how a scene reports references that were never set. Latch passes its pointers to the
 * check in RequiredReferences, and a null one becomes a message naming the field and the object's
 * path. MissingReferences returns those messages as a list, while RequireReferences throws them in
 * a MissingReferenceError.
 */
#include "platform/ReferenceCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Latch : public Component {
public:
    GameObject* bolt = nullptr;
    GameObject* handle = nullptr;
    // Play sets it; an empty one is no fault.
    GameObject* holder = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override
    {
        check.Require("Latch.bolt", bolt);
        check.Require("Latch.handle", handle);
    }
};

TEST(ReferenceCheckTest, EachUnsetReferenceIsNamedWithItsObjectInHierarchyOrder)
{
    Scene scene;
    GameObject* door = scene.CreateObject("Door");
    auto* front = door->CreateChild("Front")->AddComponent<Latch>();
    front->bolt = door;
    GameObject* back = door->CreateChild("Back");
    // Back is switched off and must still be searched, so both of its null pointers are expected.
    back->SetActive(false);
    back->AddComponent<Latch>();
    auto* complete = scene.CreateObject("Gate")->AddComponent<Latch>();
    complete->bolt = door;
    complete->handle = door;

    EXPECT_EQ(scene.MissingReferences(),
        (std::vector<std::string> {
            "Latch.handle is not set (on Door/Front)",
            "Latch.bolt is not set (on Door/Back)",
            "Latch.handle is not set (on Door/Back)",
        }));
}

TEST(ReferenceCheckTest, RequireReferencesStopsWithEveryMessageAndPassesAWiredScene)
{
    Scene scene;
    auto* latch = scene.CreateObject("Door")->AddComponent<Latch>();
    latch->handle = latch->gameObject;
    // The message itself is compared, which needs the caught error. FAIL leaves the test if
    // nothing is thrown.
    try {
        scene.RequireReferences();
        FAIL() << "an unset reference passed";
    } catch (const MissingReferenceError& error) {
        EXPECT_STREQ(error.what(), "Latch.bolt is not set (on Door)");
    }
    latch->bolt = latch->gameObject;
    EXPECT_NO_THROW(scene.RequireReferences());
}

}
