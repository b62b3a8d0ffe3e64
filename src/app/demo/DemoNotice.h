#pragma once

#include "platform/Component.h"

#include <string>

class Text;

// Shows a short notice for a while, then hides it. A new notice replaces the
// one on screen and starts the wait again. Keep it on an object that stays
// active: the panel it hides is a child.
class DemoNotice : public Component {
public:
    float showSeconds = 2;
    GameObject* panel = nullptr;
    Text* label = nullptr;
    // Shown once when the scene starts; nothing when empty.
    std::string startText;

    void Start() override;
    void Show(std::string text);
    bool IsShowing() const;

private:
    Sequence HideAfter(float seconds);

    SequenceHandle showing = 0;
};
