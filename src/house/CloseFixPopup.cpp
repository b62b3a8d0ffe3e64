/*
 * Clears the UI manager's hold on the dialogue and closes it before any tutorial work. If the
 * store step is due, 51 coins are handed over first, so the money is there when the step starts.
 */
#include "house/CloseFixPopup.h"

#include "player/OnboardSteps.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int StoreTutorialCoins = 51;

} // namespace

void CloseFixPopup::Close()
{
    if (UIManager::Instance)
        UIManager::Instance->SetFixopup(nullptr);
    ClosePopUp::Close();
    if (GameManager::Instance && GameManager::Instance->OnBOardPass())
        return;
    if (!onBoardManager || !onBoardManager->IsOnboardShouldActivate(OnBoardType::STORE))
        return;
    if (Player::Instance)
        Player::Instance->playerResource->UpdateMoney(StoreTutorialCoins);
    onBoardManager->StartOnBoardButton(OnBoardType::STORE);
}
