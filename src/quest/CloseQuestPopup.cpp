/*
 * Closing has the hub check its new quests, runs the base close, and then begins the tutorial's
 * end step unless one of the tests rules it out.
 */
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
    // A missing player, like a missing GameManager above, does not hold the step back.
    if (Player::Instance && Player::Instance->onboard3)
        return;
    if (!onBoardManager || !onBoardManager->IsOnboardShouldActivate(OnBoardType::OnBoardEnd))
        return;
    onBoardManager->StartOnBoardClick(OnBoardType::OnBoardEnd);
}

void CloseQuestPopup::RequiredReferences(ReferenceCheck& check) const
{
    ClosePopUp::RequiredReferences(check);
    check.Require("CloseQuestPopup.questHub", questHub);
}
