#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "platform/Component.h"

class GameObject;

// Shows and hides the bottom menu buttons as the tutorial reveals them.
class MenuManager : public Component {
public:
    std::vector<GameObject*> etc;
    GameObject* Store = nullptr;
    GameObject* Quest = nullptr;
    GameObject* Craft = nullptr;

    void ShowQuestMenu();
    void ShowCraftMenu();
    void ShowStoreMenu();
    void ShowEtc();
    void HideAll();
    void ShowOnBoard2();
    void ShowOnBoard3();
    void ShowALL();
    // The menu a tutorial step needs before its first button is pointed at.
    void ShowMenu(OnBoardType type);

private:
    static void SetShown(GameObject* menu, bool shown);
};
