#include "app/GameScenes.h"

#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "app/demo/DemoScene.h"
#include "app/title/TitleScene.h"

// The game starts at the title, whose start button loads the house. The demo
// of the engine layer stays loadable as a small example of a scene built in code.
void GameScenes::Register(GameHost& host)
{
    host.RegisterScene(TitleScene::Name, TitleScene::Build);
    host.RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
    host.RegisterScene(DemoScene::Name, DemoScene::Build);
}

std::string GameScenes::First()
{
    return TitleScene::Name;
}
