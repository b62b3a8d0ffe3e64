/*
 * Checks that a registry collects the objects marked with a key and hands them out by that key.
 * Marked objects and the registry are created during assembly, and the map is ready once it ends.
 * A missing key or a duplicate raises an exception, and only the first registry becomes the shared
 * instance.
 */
#include "UiSceneFixture.h"

#include "ui/registry/RegisterUIObject.h"
#include "ui/registry/UIObjectRegistry.h"

#include <stdexcept>

namespace {

class UIObjectRegistryTest : public UiSceneFixture {
protected:
    // Sets the key before the assembly ends, which is when the registry needs it.
    GameObject* Keyed(const std::string& name, UIObjectKey key)
    {
        GameObject* object = UiChild(canvas, name);
        object->AddComponent<RegisterUIObject>()->key = key;
        return object;
    }
};

TEST_F(UIObjectRegistryTest, RegistersEveryMarkedObjectActiveOrNot)
{
    GameObject* store = Keyed("StoreButton", UIObjectKey::STORE_BUTTON);
    GameObject* closeParent = UiChild(canvas, "StorePopup");
    GameObject* close = scene.CreateObject("Close", closeParent);
    close->AddComponent<RegisterUIObject>()->key = UIObjectKey::STORE_CLOSE_BUTTON;
    // Deactivates the parent only; the marked child is then inactive through it, as a button in a
    // closed popup is.
    closeParent->SetActive(false);
    auto* registry = scene.CreateObject("Registry")->AddComponent<UIObjectRegistry>();
    Assemble();

    EXPECT_EQ(UIObjectRegistry::Instance, registry);
    EXPECT_EQ(registry->Get(UIObjectKey::STORE_BUTTON), store);
    EXPECT_EQ(registry->Get(UIObjectKey::STORE_CLOSE_BUTTON), close)
        << "objects under an inactive popup are registered too";
    // The popup object itself carries no key, so it adds no entry.
    EXPECT_EQ(registry->uiObjectMap.size(), 2u);
}

TEST_F(UIObjectRegistryTest, KeyThatNoObjectCarriesIsAnError)
{
    scene.CreateObject("Registry")->AddComponent<UIObjectRegistry>();
    Assemble();
    // The lookup throws instead of returning null, and the log names the key that was asked for.
    EXPECT_THROW(UIObjectRegistry::Instance->Get(UIObjectKey::QUEST_BUTTON), std::out_of_range);
    EXPECT_TRUE(Log::Contains("QUEST_BUTTON"));
}

TEST_F(UIObjectRegistryTest, SecondObjectWithTheSameKeyFailsTheRegistry)
{
    Keyed("First", UIObjectKey::CRAFT_BUTTON);
    Keyed("Second", UIObjectKey::CRAFT_BUTTON);
    scene.CreateObject("Registry")->AddComponent<UIObjectRegistry>();
    // Calls EndAssembly directly, because the duplicate is reported there, before any frame runs.
    EXPECT_THROW(scene.EndAssembly(), std::logic_error);
}

TEST_F(UIObjectRegistryTest, SecondRegistryLeavesTheFirstAsTheInstance)
{
    Keyed("Quest", UIObjectKey::QUEST_BUTTON);
    auto* first = scene.CreateObject("Registry")->AddComponent<UIObjectRegistry>();
    auto* second = scene.CreateObject("Registry2")->AddComponent<UIObjectRegistry>();
    Assemble();
    EXPECT_EQ(UIObjectRegistry::Instance, first);
    // The marked object went to the first registry; the second neither replaces the instance nor
    // collects anything.
    EXPECT_TRUE(second->uiObjectMap.empty());
}

} // namespace
