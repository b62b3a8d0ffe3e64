#include "app/GameScenes.h"

#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "app/demo/DemoScene.h"

// The game starts in the house. The demo of the engine layer stays loadable
// as a small example of a scene built in code.
void GameScenes::Register(GameHost& host)
{
    host.RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
    host.RegisterScene(DemoScene::Name, DemoScene::Build);
}

std::string GameScenes::First()
{
    return GameSceneAssembly::Name;
}
