#include "quest/CloseQuestPopup.h"

#include "platform/ReferenceCheck.h"
#include "player/OnboardSteps.h"
#include "player/Player.h"
#include "quest/QuestHub.h"
#include "state/GameManager.h"

void CloseQuestPopup::Close()
{
    questHub->CheckNewQuset();
    ClosePopUp::Close();
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return;
    if (Player::Instance && Player::Instance->onboard3)
        return;
    if (!onBoardManager || !onBoardManager->IsOnboardShouldActivate(OnBoardType::OnBoardEnd))
        return;
    // FIXME: the last step begins with the cat's line as a click step, which
    // also marks the tutorial done and shows every menu; the sequencer offers
    // only the button start so far.
    onBoardManager->StartOnBoardButton(OnBoardType::OnBoardEnd);
}

void CloseQuestPopup::RequiredReferences(ReferenceCheck& check) const
{
    ClosePopUp::RequiredReferences(check);
    check.Require("CloseQuestPopup.questHub", questHub);
}
