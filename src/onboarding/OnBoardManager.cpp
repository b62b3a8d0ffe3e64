/*
 * Runs the tutorial as a position in onboardOrder plus a cleared flag on each step's set.
 * Beginning a step stores currentOnBoard and shows the cat's line; ClickFocus or ButtonFocus then
 * turns on the overlay for its targets. A press on a highlighted button comes back as
 * CheckComplete, which uses up the target, and then ActivateNextOnBoard, which points at the next
 * one or closes the overlay. The tap step instead calls CompleteOnBoard and CleanOnBoard itself.
 * Loading restores the flags before the resume point is chosen.
 */
#include "onboarding/OnBoardManager.h"

#include <string>

#include "content/OnBoardingGuideTable.h"
#include "onboarding/CatOnboardDialogue.h"
#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardObject.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/OnboardingFocus.h"
#include "onboarding/ProloguePage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "player/Player.h"
#include "state/GameManager.h"

OnBoardManager* OnBoardManager::Instance = nullptr;

OnBoardManager::OnBoardManager()
{
    Instance = this;
}

OnBoardManager::~OnBoardManager()
{
    // A newer manager may have taken the slot since, and destroying the older one must not empty
    // it.
    if (Instance == this)
        Instance = nullptr;
}

void OnBoardManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("OnBoardManager.OnBoardingGuideTable", OnBoardingGuideTable);
    check.Require("OnBoardManager.catOnboardDialogue", catOnboardDialogue);
    check.Require("OnBoardManager.OnboardingFocus", OnboardingFocus);
    check.Require("OnBoardManager.menuManager", menuManager);
    check.Require("OnBoardManager.blackObject", blackObject);
}

// The first entry of a type wins. Null means either no entry or an entry without a set, so callers
// have to check for it.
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
    // A step without a set cannot be marked cleared, so it stays due while the position is on it.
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

void OnBoardManager::StartOnBoardButton(OnBoardType type)
{
    // Stored before the line is looked up, so the step counts as current even when there is no
    // line to show.
    currentOnBoard = type;
    const OnBoardingTextRow* line = OnBoardingGuideTable ? OnBoardingGuideTable->Get(type) : nullptr;
    if (!line || !catOnboardDialogue) {
        Log::Write("OnBoardManager: no line for step " + std::string(EnumToName(type)));
        return;
    }
    catOnboardDialogue->Show(line->OnBoardText, type);
}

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

void OnBoardManager::ClickFocus()
{
    blackObject->SetActive(true);
    // The set is not stored in currentSet, because the tap exercise counts its own presses and
    // does not go through CheckComplete.
    OnBoardSet* set = FindSet(currentOnBoard);
    if (!set || !set->GetFirst()) {
        Log::Write("OnBoardManager: the tap step has no tap button");
        return;
    }
    set->ShowSelf();
    set->ShowFirst();
}

void OnBoardManager::ButtonFocus(OnBoardType type)
{
    // Menus come first, so that a menu button is already visible when the focus checks whether its
    // target is on screen.
    menuManager->ShowMenu(type);
    blackObject->SetActive(true);
    currentSet = FindSet(type);
    if (!currentSet || !currentSet->GetFirst()) {
        Log::Write("OnBoardManager: step " + std::string(EnumToName(type)) + " has nothing to point at");
        return;
    }
    Highlight(currentSet->GetFirst());
}

void OnBoardManager::Highlight(OnBoardObject* target)
{
    if (target->onBoardLocation == OnBoardLocation::WORLD)
        OnboardingFocus->FocusWorldButton(target);
    else
        OnboardingFocus->FocusButton(target);
}

// With two targets the first press leaves one and completes nothing; the second empties the list
// and completes the step. The check for an empty list keeps a further call from moving the
// position again.
void OnBoardManager::CheckComplete()
{
    if (!currentSet || currentSet->onBoardObjects.empty())
        return;
    currentSet->onBoardObjects.pop_front();
    if (currentSet->onBoardObjects.empty())
        CompleteOnBoard(currentOnBoard);
}

// CheckComplete leaves currentSet on the emptied set, which is how this call knows to close the
// overlay. If the real button's action has meanwhile run ButtonFocus for another step, currentSet
// is that step's set and its target is highlighted instead.
void OnBoardManager::ActivateNextOnBoard()
{
    if (!currentSet)
        return;
    if (OnBoardObject* next = currentSet->GetFirst()) {
        Highlight(next);
        return;
    }
    // The overlay holder has nothing left to show until the next step.
    currentSet = nullptr;
    CleanOnBoard();
}

void OnBoardManager::CompleteOnBoard(OnBoardType type)
{
    if (OnBoardSet* set = FindSet(type))
        set->Clear();
    // The position moves by one whichever type is passed, so callers must complete the step that
    // is due.
    ++currentIdx;
    SkipClearedSteps();
}

void OnBoardManager::CleanOnBoard()
{
    blackObject->SetActive(false);
}

// A step that a save marks cleared is never begun again, so the position
// must not wait on it: a player who quit after the tap step would otherwise
// find every later step out of order, with the menus hidden, until a restart.
void OnBoardManager::SkipClearedSteps()
{
    // From position 0 with two cleared steps and an open third, the position stops at 2. If all
    // are cleared it ends at the size of the order, which IsOnboardShouldActivate treats as
    // finished.
    while (currentIdx < static_cast<int32_t>(onboardOrder.size())) {
        const OnBoardSet* set = FindSet(onboardOrder[currentIdx]);
        if (!set || !set->cleared)
            return;
        ++currentIdx;
    }
}

std::vector<OnBoardingState> OnBoardManager::Capture() const
{
    std::vector<OnBoardingState> states;
    states.reserve(onBoardInfo.size());
    for (const OnBoardinfo& info : onBoardInfo) {
        // The result can be shorter than onBoardInfo; that does no harm, since loading matches
        // states by type and not by place.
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
    if (!menuManager) {
        Log::Write("OnBoardManager: no menu to show");
        return;
    }
    switch (resume) {
    case OnboardResume::AllMenus:
        menuManager->ShowALL();
        break;
    case OnboardResume::Prologue:
        menuManager->HideAll();
        SkipClearedSteps();
        if (!prologuePage) {
            Log::Write("OnBoardManager: no prologue to show");
            break;
        }
        prologuePage->ShowPrologue();
        break;
    case OnboardResume::FixFurniture:
        // The position is not saved, so it is set to match the step begun below. Completing
        // FIX_FURNITURE then counts on from 2 to 3.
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
