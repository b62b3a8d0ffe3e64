#include "onboarding/OnBoardManager.h"

#include <string>

#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/ProloguePage.h"
#include "platform/Log.h"
#include "player/Player.h"
#include "state/GameManager.h"

OnBoardManager* OnBoardManager::Instance = nullptr;

OnBoardManager::OnBoardManager()
{
    Instance = this;
}

OnBoardManager::~OnBoardManager()
{
    if (Instance == this)
        Instance = nullptr;
}

OnBoardSet* OnBoardManager::FindSet(OnBoardType type) const
{
    for (const OnBoardinfo& info : onBoardInfo) {
        if (info.type == type)
            return info.onBoardset;
    }
    return nullptr;
}

bool OnBoardManager::IsOnboardShouldActivate(OnBoardType type) const
{
    if (currentIdx >= static_cast<int32_t>(onboardOrder.size())) {
        Log::Write("end OnboARD");
        return false;
    }
    if (onboardOrder[currentIdx] != type) {
        Log::Write("No right order");
        return false;
    }
    const OnBoardSet* set = FindSet(type);
    if (set && set->cleared) {
        Log::Write("already cleared");
        return false;
    }
    return true;
}

bool OnBoardManager::IsCurrentOnBoarding(OnBoardType type) const
{
    return type == currentOnBoard;
}

// FIXME: the cat's speech box with the stage's guide line joins the sequencer
// with the tutorial itself; for now the stage is only marked as begun.
void OnBoardManager::StartOnBoardButton(OnBoardType type)
{
    currentOnBoard = type;
}

// FIXME: the tap exercise with its hand and the cat's line join with the
// tutorial itself; for now the step is marked as begun, and the last step
// sets the player's third flag and shows every menu.
void OnBoardManager::StartOnBoardClick(OnBoardType type)
{
    StartOnBoardButton(type);
    if (type != OnBoardType::OnBoardEnd)
        return;
    if (Player::Instance)
        Player::Instance->SaveOnBoard3();
    if (menuManager)
        menuManager->ShowALL();
}

std::vector<OnBoardingState> OnBoardManager::Capture() const
{
    std::vector<OnBoardingState> states;
    states.reserve(onBoardInfo.size());
    for (const OnBoardinfo& info : onBoardInfo) {
        if (!info.onBoardset) {
            Log::Write("OnBoardManager: a stage without its objects is not saved");
            continue;
        }
        states.push_back({ info.type, info.onBoardset->cleared });
    }
    return states;
}

// Cleared stages are marked first; the resume decision then reads the
// player's tutorial flags, which the save cycle has restored before.
void OnBoardManager::LoadAndApply(const std::vector<OnBoardingState>& states)
{
    for (const OnBoardingState& state : states) {
        if (!state.cleared)
            continue;
        OnBoardSet* set = FindSet(state.type);
        if (!set) {
            Log::Write("OnBoardManager: no stage " + std::to_string(static_cast<int32_t>(state.type))
                + ", cleared flag dropped");
            continue;
        }
        set->cleared = true;
    }
    if (!GameManager::Instance) {
        Log::Write("OnBoardManager: no GameManager, nothing shown");
        return;
    }
    GameManager::Instance->OnboardShow();
}

// The stage positions 2 and 4 are those of FIX_FURNITURE and CRAFT in the
// tutorial order.
void OnBoardManager::ResumeOnboard(OnboardResume resume)
{
    if (!menuManager || !prologuePage) {
        Log::Write("OnBoardManager: menu or prologue missing, nothing shown");
        return;
    }
    switch (resume) {
    case OnboardResume::AllMenus:
        menuManager->ShowALL();
        break;
    case OnboardResume::Prologue:
        menuManager->HideAll();
        prologuePage->ShowPrologue();
        break;
    case OnboardResume::FixFurniture:
        currentIdx = 2;
        menuManager->ShowOnBoard2();
        StartOnBoardButton(OnBoardType::FIX_FURNITURE);
        break;
    case OnboardResume::Craft:
        currentIdx = 4;
        menuManager->ShowOnBoard3();
        StartOnBoardButton(OnBoardType::CRAFT);
        break;
    }
}
