#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"

#include <vector>

class GameObject;
class CraftTableShower;

// One workbench button of the crafting panel: a selected and an unselected look.
class CraftTableTabButton : public Component {
public:
    std::vector<GameObject*> off;
    std::vector<GameObject*> on;
    CraftTableType workBenchType = CraftTableType::Wood_WorkBench;
    CraftTableShower* shower = nullptr;

    void OnTap();
    void Off();
};

// All workbench buttons, so that selecting one switches the others off.
class CraftTableShower : public Component {
public:
    std::vector<CraftTableTabButton*> btns;

    void OffOtherCraft();
};
