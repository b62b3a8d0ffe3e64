#pragma once

#include <deque>

#include "content/ContentEnums.h"
#include "platform/Component.h"

class OnBoardObject;

// The targets of one tutorial step, in the order they are pointed at; the
// list is used up from the front as the player presses them. Its cleared
// flag is saved.
class OnBoardSet : public Component {
public:
    bool cleared = false;
    OnBoardType type = OnBoardType::CLICK;
    std::deque<OnBoardObject*> onBoardObjects;

    void ShowSelf();
    void ShowFirst();
    // The next target, or nullptr when none is left.
    OnBoardObject* GetFirst() const;
    void Clear();
    bool IsCleared() const;
};
