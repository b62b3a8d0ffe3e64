#include "TempFolder.h"
#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "cat/CatItemHolder.h"
#include "content/records/SaveData.h"
#include "craft/CraftPopupObejct.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int FloorItemCount = 50;
constexpr float FrameSeconds = 1.0f / 60;

const ItemType droppedTypes[] = { ItemType::Coin, ItemType::Wood, ItemType::Soil, ItemType::Wool, ItemType::Metal,
    ItemType::Coin, ItemType::Gem, ItemType::Apple };
const char* droppedSprites[] = { "Coin", "Wood", "Soil", "Wool", "Metal", "Coin", "Gem", "Apple" };

// Spread over the floor the camera shows, in rows, so that every item is drawn.
std::vector<Vector3> FloorPositions(const Camera& camera)
{
    Vector3 centre = camera.gameObject->Position();
    float halfHeight = camera.orthographicSize;
    float halfWidth = halfHeight * camera.Aspect();
    std::vector<Vector3> positions;
    for (int index = 0; index < FloorItemCount; ++index) {
        int column = index % 10;
        int row = index / 10;
        positions.push_back({ centre.x - halfWidth * 0.85f + column * halfWidth * 0.19f,
            centre.y - halfHeight * 0.85f + row * halfHeight * 0.12f, -0.5f });
    }
    return positions;
}

// Through the cat's item pool when the scene has one, as a save restores them;
// otherwise as plain item sprites on the floor.
void DropItems(Scene& scene, const Camera& camera)
{
    std::vector<Vector3> positions = FloorPositions(camera);
    auto* holder = scene.Root().GetComponentInChildren<CatItemHolder>(true);
    if (holder && holder->itemPoolMaker) {
        std::vector<DroppedItem> records;
        for (size_t index = 0; index < positions.size(); ++index)
            records.push_back({ droppedTypes[index % std::size(droppedTypes)], -1, positions[index] });
        holder->LoadSaveFileAndApply(records);
        return;
    }
    GameObject* floor = scene.CreateObject("Bench items");
    for (size_t index = 0; index < positions.size(); ++index) {
        GameObject* item = floor->CreateChild("item " + std::to_string(index));
        item->transform.localPosition = positions[index];
        auto* sprite = item->AddComponent<SpriteRenderer>();
        sprite->sprite = droppedSprites[index % std::size(droppedSprites)];
        sprite->pivot = { 0.5f, 0 };
    }
}

// As the menu's crafting button opens it.
bool OpenCraftPopup(Scene& scene)
{
    auto* button = scene.Root().GetComponentInChildren<CraftMenuButton>(true);
    if (!button)
        return false;
    button->ShowPopupPannel();
    return true;
}

double Milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

enum class Redraw { ChangedParts, Everything };

// One headless frame of the whole game at the UI's reference size: the house
// with its rooms, the cat, 50 dropped items on the floor and the crafting
// popup open; the scene's update (tweens and sequences included), then the
// software drawing of the world and the UI. The update and drawing shares,
// the overdraw and the draws found hidden are reported as counters.
void RunHouseFrames(benchmark::State& state, Redraw redraw)
{
    Log::SetEcho(false);
    AppOptions options;
    options.headless = true;
    options.width = 2337;
    options.height = 1080;
    options.seed = 7;
    // A fresh data folder per run, so that no earlier save changes the house.
    TempFolder data("house-bench");
    options.dataDir = data.Path().string();
    GameHost host(options);
    std::string error;
    if (!host.Open(error)) {
        state.SkipWithError(("cannot start the game host: " + error).c_str());
        return;
    }
    host.RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
    host.LoadScene(GameSceneAssembly::Name);
    Scene* scene = host.CurrentScene();
    Camera* camera = scene ? scene->Root().GetComponentInChildren<Camera>() : nullptr;
    if (!camera) {
        state.SkipWithError("the game scene has no camera");
        return;
    }
    host.RunFrame(FrameSeconds);
    DropItems(*scene, *camera);
    if (!OpenCraftPopup(*scene)) {
        state.SkipWithError("the game scene has no crafting popup");
        return;
    }
    // Let the items land and the popup finish opening; fill the caches.
    for (int frame = 0; frame < 120; ++frame)
        host.RunFrame(FrameSeconds);
    // A screenshot of this first measured state is the same on every run.
    if (const char* shot = std::getenv("HOUSE_FRAME_SHOT"))
        host.SaveScreenshot(shot, error);
    else
        host.Draw();
    DrawList& draws = Renderer::Current()->Draws();
    draws.SetKeepUnchanged(redraw == Redraw::ChangedParts);
    double pixelsBefore = draws.DrawnPixels();
    size_t skippedBefore = draws.SkippedCommands();
    std::chrono::steady_clock::duration updating {};
    std::chrono::steady_clock::duration drawing {};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        host.RunFrame(FrameSeconds);
        auto updated = std::chrono::steady_clock::now();
        host.Draw();
        auto drawn = std::chrono::steady_clock::now();
        updating += updated - start;
        drawing += drawn - updated;
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["update_ms"] = Milliseconds(updating) / frames;
    state.counters["draw_ms"] = Milliseconds(drawing) / frames;
    // How many times each output pixel is written: 1 is no overdraw at all.
    state.counters["overdraw"] = (draws.DrawnPixels() - pixelsBefore) / (frames * options.width * options.height);
    state.counters["skipped_draws"] = static_cast<double>(draws.SkippedCommands() - skippedBefore) / frames;
}

// The output keeps its pixels, so only what changed since the last frame is drawn.
void HouseFrame(benchmark::State& state)
{
    RunHouseFrames(state, Redraw::ChangedParts);
}

// Every pixel drawn again each frame, as when the camera moves.
void HouseFrameFullRedraw(benchmark::State& state)
{
    RunHouseFrames(state, Redraw::Everything);
}

}

BENCHMARK(HouseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(HouseFrameFullRedraw)->Unit(benchmark::kMillisecond);
