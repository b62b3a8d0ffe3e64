#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/EventList.h"

class GameObject;

// The phone's back key (Escape on a desktop) closes what is in front, the
// way its own close control would: the front-most open popup, else the
// next layer's (edit mode). A popup that only its own buttons may answer
// (a level-up) keeps the key from reaching anything behind it.
class BackKeyCloser : public Component {
public:
    // Searched in order; within a layer the last child is the front one.
    std::vector<GameObject*> layers;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    // True when something was closed.
    bool CloseFront();

private:
    Subscription backListener;
};
