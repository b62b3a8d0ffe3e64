#include "app/GameHost.h"
#include "app/demo/DemoScene.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

namespace {

// One headless frame of the demo at the UI's reference size: scene update,
// sequences, tweens, then the software drawing of the world and the UI.
// The cat is tapped twice a second so that a jump tween and a notice
// sequence are always running.
void DemoFrame(benchmark::State& state)
{
    Log::SetEcho(false);
    AppOptions options;
    options.drive = true;
    options.headless = true;
    options.width = 2337;
    options.height = 1080;
    GameHost host(options);
    std::string error;
    if (!host.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    host.RegisterScene(DemoScene::Name, DemoScene::Build);
    host.LoadScene(DemoScene::Name);
    host.RunFrame(1.0f / 60);
    auto cat = host.FindUi("Cat");
    if (!cat) {
        state.SkipWithError("the demo has no cat to tap");
        return;
    }
    const Vector2 catCentre = cat->rect.Center();
    long frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0)
            host.PointerDown(catCentre);
        else if (frame % 30 == 1)
            host.PointerUp(catCentre);
        host.RunFrame(1.0f / 60);
        host.Draw();
        ++frame;
    }
}

}

BENCHMARK(DemoFrame)->Unit(benchmark::kMillisecond);
