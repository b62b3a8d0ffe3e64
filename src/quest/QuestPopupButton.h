#pragma once

#include "ui/popup/PopUpShowButton.h"

class GameObject;

// The quest board's menu button. Its badge is the red dot that tells of a
// claimable quest or of new ones.
class QuestPopupButton : public PopUpShowButton {
public:
    GameObject* newQuestAlarm = nullptr;
};
