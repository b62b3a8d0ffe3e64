#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/pool/ObjectPool.h"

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

BENCHMARK(MakeAndStartObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeAndReleaseFromPool)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
