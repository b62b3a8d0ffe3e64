#include "state/GameManager.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "state/OnboardProgress.h"
#include "state/OnboardResumer.h"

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
// of the player name.
void GameManager::OnboardShow()
{
    if (DebugOnBoardPass) {
        onBoardManager->ResumeOnboard(OnboardResume::AllMenus);
        return;
    }
    const OnboardFlags flags = player->ReadOnboardFlags();
    if (!flags.onboard1)
        onBoardManager->ResumeOnboard(OnboardResume::Prologue);
    else if (!flags.onboard2)
        onBoardManager->ResumeOnboard(OnboardResume::FixFurniture);
    else if (!flags.onboard3)
        onBoardManager->ResumeOnboard(OnboardResume::Craft);
    else
        onBoardManager->ResumeOnboard(OnboardResume::AllMenus);
}

void GameManager::AllClear()
{
    allCleared = true;
    if (endingPopup)
        endingPopup->SetActive(true);
}

void GameManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("GameManager.onBoardManager", onBoardManager);
    check.Require("GameManager.player", player);
}
