#pragma once

#include <vector>

#include "platform/Component.h"

class GameObject;

// Shows and hides the bottom menu buttons as the tutorial reveals them.
class MenuManager : public Component {
public:
    std::vector<GameObject*> etc;
    GameObject* Store = nullptr;
    GameObject* Quest = nullptr;
    GameObject* Craft = nullptr;

    void HideAll();
    void ShowOnBoard2();
    void ShowOnBoard3();
    void ShowALL();

private:
    static void SetShown(GameObject* menu, bool shown);
};
