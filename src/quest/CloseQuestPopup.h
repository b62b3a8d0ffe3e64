#pragma once

#include "ui/popup/ClosePopUp.h"

class OnboardSteps;
class QuestHub;

// The quest board's close button: the quests shown lose their "new" marks,
// and during the tutorial closing the board may begin its last step.
class CloseQuestPopup : public ClosePopUp {
public:
    QuestHub* questHub = nullptr;
    OnboardSteps* onBoardManager = nullptr;

    void Close() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};
