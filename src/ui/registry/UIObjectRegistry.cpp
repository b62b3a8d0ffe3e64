/*
 * Keeps a map from fixed keys to the game objects that carry them. Awake claims the static
 * Instance, then walks the scene once and passes each marker's key and object to Register; Get
 * only reads the result. A Get before that walk meets an empty map and throws.
 */
#include "ui/registry/UIObjectRegistry.h"

#include <stdexcept>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/registry/RegisterUIObject.h"

UIObjectRegistry* UIObjectRegistry::Instance = nullptr;

UIObjectRegistry::~UIObjectRegistry()
{
    // A second registry that stayed unused must not clear the pointer to the first one when it is
    // destroyed.
    if (Instance == this)
        Instance = nullptr;
}

// The engine cannot remove a single component, so a second registry switches
// itself off and stays empty; the first one remains the instance.
void UIObjectRegistry::Awake()
{
    if (Instance && Instance != this) {
        Log::Write("UIObjectRegistry: another registry exists, " + gameObject->name + " stays unused");
        SetEnabled(false);
        return;
    }
    Instance = this;
    // Two markers left at the default key None collide in Register and throw, just like any other
    // duplicate.
    for (RegisterUIObject* marker : scene().Root().GetComponentsInChildren<RegisterUIObject>(true))
        Register(marker->Key(), marker->gameObject);
}

void UIObjectRegistry::Register(UIObjectKey key, GameObject* obj)
{
    // Checked first because emplace would silently keep the old object for a key already present.
    if (uiObjectMap.contains(key)) {
        std::string line = std::string("UIObjectRegistry: key ") + UIObjectKeyName(key) + " is already registered";
        Log::Write(line);
        throw std::logic_error(line);
    }
    uiObjectMap.emplace(key, obj);
}

GameObject* UIObjectRegistry::Get(UIObjectKey key) const
{
    auto found = uiObjectMap.find(key);
    if (found == uiObjectMap.end()) {
        std::string line = std::string("UIObjectRegistry: no object carries key ") + UIObjectKeyName(key);
        Log::Write(line);
        throw std::out_of_range(line);
    }
    return found->second;
}
