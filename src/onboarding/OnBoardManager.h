#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "player/OnboardSteps.h"
#include "state/OnboardResumer.h"

class CatOnboardDialogue;
class GameObject;
class MenuManager;
class OnBoardObject;
class OnBoardSet;
class OnboardingFocus;
class ProloguePage;
struct OnBoardingGuideTable;

struct OnBoardinfo {
    OnBoardType type = OnBoardType::CLICK;
    OnBoardSet* onBoardset = nullptr;
};

// The tutorial sequencer: which step is due, the cat's line that begins it,
// the targets it points at one after another, and where a returning player
// resumes.
class OnBoardManager : public Component, public OnboardSteps, public OnboardResumer {
public:
    static OnBoardManager* Instance;

    // The cat's line per step.
    const ::OnBoardingGuideTable* OnBoardingGuideTable = nullptr;
    CatOnboardDialogue* catOnboardDialogue = nullptr;
    ::OnboardingFocus* OnboardingFocus = nullptr;
    // One entry per step type, in the order the save file lists them.
    std::vector<OnBoardinfo> onBoardInfo;
    // The step last begun.
    OnBoardType currentOnBoard = OnBoardType::CLICK;
    MenuManager* menuManager = nullptr;
    // Holds the tutorial's overlays; on while a step points at something.
    GameObject* blackObject = nullptr;
    std::vector<OnBoardType> onboardOrder;
    // Position in onboardOrder of the next due step; kept in memory only.
    int32_t currentIdx = 0;
    // The set whose buttons are being pointed at.
    OnBoardSet* currentSet = nullptr;
    // Shown to a player who resumes before the first tutorial step.
    ProloguePage* prologuePage = nullptr;

    OnBoardManager();
    ~OnBoardManager() override;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Due when the step is next in the order and not cleared yet.
    bool IsOnboardShouldActivate(OnBoardType type) const override;
    bool IsCurrentOnBoarding(OnBoardType type) const override;
    // Begin a step with the cat's line.
    void StartOnBoardButton(OnBoardType type) override;
    // The same; the last step also marks the tutorial done and shows every menu.
    void StartOnBoardClick(OnBoardType type) override;
    void ClickFocus();
    void ButtonFocus(OnBoardType type);
    void CheckComplete();
    void ActivateNextOnBoard();
    void CompleteOnBoard(OnBoardType type);
    void CleanOnBoard();
    void LoadAndApply(const std::vector<OnBoardingState>& states);
    // One state per step, in list order.
    std::vector<OnBoardingState> Capture() const;
    void Restore(const std::vector<OnBoardingState>& states) { LoadAndApply(states); }
    // Shows where GameManager::OnboardShow resumes the player.
    void ResumeOnboard(OnboardResume resume) override;

private:
    OnBoardSet* FindSet(OnBoardType type) const;
    void Highlight(OnBoardObject* target);
    // Moves currentIdx past steps a save already marks cleared.
    void SkipClearedSteps();
};
