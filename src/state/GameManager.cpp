#include "state/GameManager.h"

#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/ProloguePage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/Player.h"

GameManager* GameManager::Instance = nullptr;

// Set at construction: the cat and the edit-mode entry control read the
// settings in their own creation hooks.
GameManager::GameManager()
{
    Instance = this;
}

GameManager::~GameManager()
{
    if (Instance == this)
        Instance = nullptr;
}

bool GameManager::OnBOardPass() const
{
    return DebugOnBoardPass;
}

// Resumes a returning player at the checkpoint that the three tutorial flags
// of the player name; the stage positions 2 and 4 are those of FIX_FURNITURE
// and CRAFT in the tutorial order.
void GameManager::OnboardShow()
{
    if (!menuManager || !onBoardManager || !prologuePage) {
        Log::Write("GameManager: menu, tutorial or prologue missing, nothing shown");
        return;
    }
    if (DebugOnBoardPass) {
        menuManager->ShowALL();
        return;
    }
    const Player* player = Player::Instance;
    if (!player) {
        Log::Write("GameManager: no Player, tutorial state unknown");
        return;
    }
    if (!player->onboard1) {
        menuManager->HideAll();
        prologuePage->ShowPrologue();
    } else if (!player->onboard2) {
        onBoardManager->currentIdx = 2;
        menuManager->ShowOnBoard2();
        onBoardManager->StartOnBoardButton(OnBoardType::FIX_FURNITURE);
    } else if (!player->onboard3) {
        onBoardManager->currentIdx = 4;
        menuManager->ShowOnBoard3();
        onBoardManager->StartOnBoardButton(OnBoardType::CRAFT);
    } else {
        menuManager->ShowALL();
    }
}

void GameManager::AllClear()
{
    allCleared = true;
    if (endingPopup)
        endingPopup->SetActive(true);
}
