#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Quiet : public Component {
public:
    void Start() override { ++starts; }
    int starts = 0;
};

// A load that puts n objects into the scene, then the frame that starts them
// all. Its time per object must stay flat as n grows: the start of a hundred
// thousand objects once took minutes.
void MakeAndStartObjects(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            Scene scene;
            GameObject* parent = scene.CreateObject("Holder");
            state.ResumeTiming();
            for (int index = 0; index < count; ++index)
                parent->CreateChild("Object")->AddComponent<Quiet>();
            scene.Step(1.0f / 60);
            scene.FinishFrame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Taking n objects from a pool and returning them all, as a load that puts
// items back on the floor and their collection do.
void TakeAndReleaseFromPool(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Scene scene;
    GameObject* parent = scene.CreateObject("Pool");
    ObjectPool pool(
        scene, [](GameObject&) {}, parent, 0, count);
    std::vector<GameObject*> taken;
    taken.reserve(static_cast<size_t>(count));
    for (auto _ : state) {
        for (int index = 0; index < count; ++index)
            taken.push_back(pool.Get());
        for (GameObject* object : taken)
            pool.Release(object);
        taken.clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// n objects each start a tween, then each object's tweens are killed, as
// when a restored floor of items is shown and collected: the time per object
// must stay flat as n grows (killing once looked through every tween).
void StartAndKillTweens(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        std::vector<GameObject*> objects;
        for (size_t index = 0; index < count; ++index)
            objects.push_back(scene.CreateObject("tweened"));
        state.ResumeTiming();
        for (GameObject* object : objects)
            Tween::DoScale(object, { 2, 2, 1 }, 1);
        for (GameObject* object : objects)
            Tween::KillAll(object);
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
}

BENCHMARK(MakeAndStartObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeAndReleaseFromPool)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(StartAndKillTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
