#include "app/GameScenes.h"

#include "app/GameHost.h"
#include "app/demo/DemoScene.h"

// The demo proves the engine layer end to end until the title and game
// scenes replace it.
void GameScenes::Register(GameHost& host)
{
    host.RegisterScene(DemoScene::Name, DemoScene::Build);
}

std::string GameScenes::First()
{
    return DemoScene::Name;
}
