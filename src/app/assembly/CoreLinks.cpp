/*
 * Points the core managers at the features they call, copying pointers as the rig holds them now,
 * so anything built later is not picked up.
 */
#include "app/assembly/CoreLinks.h"

#include "app/assembly/GameRig.h"
#include "craft/CraftTracker.h"
#include "onboarding/OnBoardManager.h"
#include "player/Player.h"
#include "quest/PlayerQuestTracker.h"
#include "state/GameManager.h"

void LinkCoreToFeatures(GameRig& rig)
{
    rig.gameManager->onBoardManager = rig.onBoardManager;
    rig.gameManager->player = rig.player;
    rig.onBoardManager->prologuePage = rig.prologuePage;
    rig.player->craftUnlocks = rig.craftTracker;
    rig.player->questProgress = rig.questTracker;
}
