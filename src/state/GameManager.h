#pragma once

#include <cstdint>

#include "content/LevelExpTable.h"
#include "platform/Component.h"
#include "platform/tween/Ease.h"

class GameObject;
class OnboardProgress;
class OnboardResumer;

// Game-wide settings that other components read, the choice of what a player
// sees once the tutorial state is loaded, and the end of the game.
class GameManager : public Component {
public:
    static GameManager* Instance;

    // The tutorial sequencer, which shows the resume decision with its menus and prologue.
    OnboardResumer* onBoardManager = nullptr;
    // The player, whose tutorial flags the resume decision reads.
    const OnboardProgress* player = nullptr;
    // Ease curves of the two axis moves of flying items.
    Ease easeX = Ease::Unset;
    Ease easeY = Ease::Unset;
    // Designer label "Edit Mode Enter Time. 편집모드 진입 시간" (seconds).
    float editModeEnterTime = 0.7f;
    // Designer label "click 당 감소량": gauge units added per tap on the cat.
    float reducedAmount = 0.5f;
    const LevelExpTable* levelExpTable = nullptr;
    bool allCleared = false;
    int32_t MAX_LEVEL = 8;
    // Skips every tutorial stage (a designer switch for testing).
    bool DebugOnBoardPass = false;
    GameObject* endingPopup = nullptr;

    GameManager();
    ~GameManager() override;

    void RequiredReferences(ReferenceCheck& check) const override;

    bool OnBOardPass() const;
    void OnboardShow();
    void AllClear();
};
