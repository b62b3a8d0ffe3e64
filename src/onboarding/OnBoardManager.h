#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "player/OnboardSteps.h"
#include "state/OnboardResumer.h"

class MenuManager;
class OnBoardSet;
class ProloguePage;

struct OnBoardinfo {
    OnBoardType type = OnBoardType::CLICK;
    OnBoardSet* onBoardset = nullptr;
};

// The tutorial sequencer: which stage is due, which are cleared, and where a
// returning player resumes.
class OnBoardManager : public Component, public OnboardSteps, public OnboardResumer {
public:
    static OnBoardManager* Instance;

    // One entry per stage type, in the order the save file lists them.
    std::vector<OnBoardinfo> onBoardInfo;
    OnBoardType currentOnBoard = OnBoardType::CLICK;
    MenuManager* menuManager = nullptr;
    // Shown to a player who resumes before the first tutorial stage.
    ProloguePage* prologuePage = nullptr;
    std::vector<OnBoardType> onboardOrder;
    // Position in onboardOrder of the next due stage; kept in memory only.
    int32_t currentIdx = 0;

    OnBoardManager();
    ~OnBoardManager() override;

    // Due when the stage is next in the order and not cleared yet.
    bool IsOnboardShouldActivate(OnBoardType type) const override;
    bool IsCurrentOnBoarding(OnBoardType type) const override;
    void StartOnBoardButton(OnBoardType type) override;
    void StartOnBoardClick(OnBoardType type);
    void LoadAndApply(const std::vector<OnBoardingState>& states);
    // One state per stage, in list order.
    std::vector<OnBoardingState> Capture() const;
    void Restore(const std::vector<OnBoardingState>& states) { LoadAndApply(states); }
    // Shows where GameManager::OnboardShow resumes the player.
    void ResumeOnboard(OnboardResume resume) override;

private:
    OnBoardSet* FindSet(OnBoardType type) const;
};
