#pragma once

#include <map>

#include "platform/Component.h"
#include "ui/registry/UIObjectKey.h"

class GameObject;

// Finds UI objects by their fixed key. Filled once, at creation, from every
// RegisterUIObject in the scene, active or not.
class UIObjectRegistry : public Component {
public:
    static UIObjectRegistry* Instance;

    std::map<UIObjectKey, GameObject*> uiObjectMap;

    ~UIObjectRegistry() override;

    void Awake() override;
    // A key already registered is an error: logged and thrown as std::logic_error.
    void Register(UIObjectKey key, GameObject* obj);
    // A key that no object carries is an error: logged and thrown as std::out_of_range.
    GameObject* Get(UIObjectKey key) const;
};
