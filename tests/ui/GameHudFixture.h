#pragma once

#include "UiSceneFixture.h"

#include "content/LoadContent.h"
#include "craft/CraftTracker.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/ResourceRoot.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/LevelRewardAccepter.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "state/GameManager.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/views/AudioPlayerBuilder.h"

#include <string>

// The game's own content and the hubs the views follow: settings, player,
// item library, UI hub and audio player, wired as the game scene wires them.
// Tests build their views on the canvas, then call Assemble.
class GameHudFixture : public UiSceneFixture {
protected:
    GameHudFixture()
        : content(LoadContent(ResourceRoot::File("content")))
    {
        gameManager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        gameManager->levelExpTable = &content.levelExpTable;
        gameManager->DebugOnBoardPass = true;
        GameObject* hub = scene.CreateObject("Player");
        player = hub->AddComponent<Player>();
        resource = hub->AddComponent<PlayerResource>();
        player->playerResource = resource;
        player->inventory = hub->AddComponent<Inventory>();
        player->craftTracker = hub->AddComponent<CraftTracker>();
        player->playerQuestTracker = hub->AddComponent<PlayerQuestTracker>();
        player->craftUnlocks = player->craftTracker;
        player->questProgress = player->playerQuestTracker;
        accepter = hub->AddComponent<LevelRewardAccepter>();
        accepter->levelExpTable = &content.levelExpTable;
        auto* library = scene.CreateObject("ItemLibrary")->AddComponent<ItemLibrary>();
        library->itemTable = &content.itemTable;
        library->recipTable = &content.recipeTable;
        library->ui_ImageTable = &content.uiImageTable;
        library->craftTableTextTable = &content.craftTableTextTable;
        uiManager = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        audio = BuildAudioPlayer(scene.Root(), content);
    }

    std::string LastUISound() const
    {
        return audio->UIAudio->clip ? audio->UIAudio->clip->Name() : std::string();
    }

    ContentDatabase content;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
    PlayerResource* resource = nullptr;
    LevelRewardAccepter* accepter = nullptr;
    UIManager* uiManager = nullptr;
    AudioPlayer* audio = nullptr;
};
