/*
 * Builds the scene in dependency order: the content is loaded before the audio player that reads
 * it, and the loader has its host before the title screen receives it.
 */
#include "app/title/TitleScene.h"

#include "app/GameHost.h"
#include "app/assembly/GameContent.h"
#include "app/assembly/GameSceneAssembly.h"
#include "app/title/HostSceneLoader.h"
#include "onboarding/StoryBuilder.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/storage/ResourceRoot.h"
#include "ui/views/AudioPlayerBuilder.h"

void TitleScene::Build(Scene& scene, GameHost& host)
{
    GameObject* managers = scene.CreateObject("Managers");
    auto* game = managers->AddComponent<GameContent>();
    // Loading ahead of BeginAssembly means that a failed load throws before any assembly has
    // begun.
    game->Load(ResourceRoot::Path(), Application::DataFilePath("cache"));
    scene.BeginAssembly();
    BuildAudioPlayer(*scene.CreateObject("Audio"), game->content);
    auto* loader = managers->AddComponent<HostSceneLoader>();
    loader->host = &host;
    BuildTitleScreen(scene, *loader, GameSceneAssembly::Name);
    scene.EndAssembly();
}
