#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"

// The scene objects of one tutorial stage; its cleared flag is saved.
class OnBoardSet : public Component {
public:
    bool cleared = false;
    OnBoardType type = OnBoardType::CLICK;

    void Clear();
    bool IsCleared() const;
};
