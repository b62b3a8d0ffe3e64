#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/EventList.h"
#include "store/StoreType.h"

class Button;
class GameObject;
class StoreGuide;

// One tab of the store: a tap scrolls to its section. The highlight follows
// the scrolling through the guide.
class StoreTapButton : public Component {
public:
    // Shown while the tab is inactive.
    std::vector<GameObject*> off;
    // Shown while it is active, drawn over the off look.
    std::vector<GameObject*> on;
    ::Button* button = nullptr;
    StoreType type = StoreType::Ingredient;
    StoreGuide* storeGuide = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void OnTap();
    void On();
    void Off();

private:
    Subscription clickListener;
};
