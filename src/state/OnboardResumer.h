#pragma once

// Where a player picks the tutorial up once the save is loaded, as
// GameManager::OnboardShow decides it.
enum class OnboardResume {
    // The debugging switch, or every tutorial flag set: the whole menu, no tutorial.
    AllMenus,
    // A player who has not cleaned any trash yet.
    Prologue,
    FixFurniture,
    Craft,
};

// What shows the decision: the menus, the prologue and the tutorial's stages.
// The tutorial sequencer stands above GameManager and implements this; the
// assembly hands it over.
class OnboardResumer {
public:
    virtual ~OnboardResumer() = default;
    virtual void ResumeOnboard(OnboardResume resume) = 0;
};
