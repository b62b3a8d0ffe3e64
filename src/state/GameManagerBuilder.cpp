#include "state/GameManagerBuilder.h"

#include "platform/GameObject.h"
#include "state/GameManager.h"

namespace {

// The curves of the two axis moves of flying items and reward icons.
constexpr Ease FlyEaseX = Ease::InOutSine;
constexpr Ease FlyEaseY = Ease::InBack;

}

GameManager* BuildGameManager(GameObject& object, const LevelExpTable& levels, TutorialStages tutorial)
{
    auto* gameManager = object.AddComponent<GameManager>();
    gameManager->levelExpTable = &levels;
    gameManager->easeX = FlyEaseX;
    gameManager->easeY = FlyEaseY;
    gameManager->DebugOnBoardPass = tutorial == TutorialStages::Pass;
    return gameManager;
}
