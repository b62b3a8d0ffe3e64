#pragma once

#include "platform/Component.h"

class GameObject;

// The prologue page shown to a player who has not cleaned any trash yet.
class ProloguePage : public Component {
public:
    GameObject* prologuePage = nullptr;

    void ShowPrologue();
};
