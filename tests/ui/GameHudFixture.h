#pragma once

#include "UiSceneFixture.h"

#include "content/LoadContent.h"
#include "craft/CraftBuilder.h"
#include "craft/CraftTracker.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/ResourceRoot.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/LevelRewardAccepter.h"
#include "player/Player.h"
#include "player/PlayerBuilder.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "quest/QuestBuilder.h"
#include "state/GameManager.h"
#include "state/GameManagerBuilder.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/views/AudioPlayerBuilder.h"

#include <string>

// The game's own content and the hubs the views follow: settings, player,
// item library, UI hub and audio player, built by the game scene's builders.
// Tests build their views on the canvas, then call Assemble.
class GameHudFixture : public UiSceneFixture {
protected:
    // Content is loaded in the initializer list because the builders in the body read its tables.
    GameHudFixture()
        : content(LoadContent(ResourceRoot::File("content")))
    {
        gameManager = BuildGameManager(*scene.CreateObject("GameManager"), content.levelExpTable, TutorialStages::Pass);
        PlayerHub hub = BuildPlayerHub(scene, *gameManager, content.levelExpTable);
        player = hub.player;
        resource = hub.resource;
        accepter = hub.levelRewardAccepter;
        BuildCraftTracker(*hub.object, *player, content.intialRecipeTable);
        BuildQuestTracker(*hub.object, *player, content.questSetTable);
        BuildItemLibrary(*scene.CreateObject("ItemLibrary"), content);
        uiManager = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        audio = BuildAudioPlayer(scene.Root(), content);
    }

    // Gives the name of the clip on the UI source, or an empty text while no clip has been set.
    std::string LastUISound() const { return audio->UIAudio->clip ? audio->UIAudio->clip->Name() : std::string(); }

    ContentDatabase content;
    // These pointers refer to components living in the scene; the fixture keeps them for tests to
    // use and never deletes them.
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
    PlayerResource* resource = nullptr;
    LevelRewardAccepter* accepter = nullptr;
    UIManager* uiManager = nullptr;
    AudioPlayer* audio = nullptr;
};
