#pragma once

#include <vector>

#include "platform/Component.h"

class CraftHub;
class GameObject;

// Until a recipe is picked the crafting panel's centre says what to do,
// rather than standing blank beside a make button with no price.
class UI_CraftHubPrompt : public Component {
public:
    CraftHub* craftHub = nullptr;
    GameObject* prompt = nullptr;
    // Shown only while a recipe is picked.
    std::vector<GameObject*> targetObjects;

    void RequiredReferences(ReferenceCheck& check) const override;
    void LateUpdate() override;
};
