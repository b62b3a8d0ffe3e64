/*
 * Keeps the coin text equal to the player's money. Awake subscribes to the money event and Start
 * draws the first balance without animation. Each later change may begin the tutorial's cleaning
 * step, then redraws the text and plays the animation.
 */
#include "player/UI_Money.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Text.h"
#include "player/OnboardSteps.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "state/GameManager.h"
#include "ui/effect/GetAnimator.h"

void UI_Money::Awake()
{
    // The player must already have its resource here, as the next line subscribes to it.
    playerResource = player->playerResource;
    moneyListener = playerResource->onMoneyChanged.AddListener([this] { UpdateMoneyView(); });
}

void UI_Money::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_Money.player", player);
    check.Require("UI_Money.moneyAmount", moneyAmount);
    check.Require("UI_Money.getAnimator", getAnimator);
}

void UI_Money::Start()
{
    ShowMoney();
}

void UI_Money::UpdateMoneyView()
{
    StartCleanAlarmIfDue();
    ShowMoney();
    getAnimator->PlayAnimationWithSound();
}

void UI_Money::ShowMoney()
{
    if (playerResource)
        moneyAmount->text = std::to_string(playerResource->money);
}

// The first coins of the tutorial lead to the cleaning step.
void UI_Money::StartCleanAlarmIfDue() const
{
    // A missing GameManager counts as a tutorial not yet passed.
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return;
    if (!onBoardManager)
        return;
    // The second test keeps further coins from starting a step that is already running.
    if (onBoardManager->IsOnboardShouldActivate(OnBoardType::CLEAN_ALARM)
        && !onBoardManager->IsCurrentOnBoarding(OnBoardType::CLEAN_ALARM))
        onBoardManager->StartOnBoardButton(OnBoardType::CLEAN_ALARM);
}
