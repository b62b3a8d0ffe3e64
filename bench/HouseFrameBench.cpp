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

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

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

// What the measured frames show besides the house, the cat and the items.
struct FrameSetUp {
    Redraw redraw = Redraw::ChangedParts;
    bool popup = true;
    // The camera moves this many world units each frame, back and forth.
    float panStep = 0;
};

// The per-frame times' median and 99th percentile, for the floor script.
void ReportSpread(benchmark::State& state, std::vector<double>& frameMs)
{
    if (frameMs.empty())
        return;
    std::sort(frameMs.begin(), frameMs.end());
    auto at = [&](double share) { return frameMs[static_cast<size_t>(share * (frameMs.size() - 1))]; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = frameMs.back();
}

// Back and forth between the camera's start and a screen width to the right.
class Pan {
public:
    Pan(Camera& camera, float step)
        : camera(camera)
        , step(step)
        , origin(camera.gameObject->Position().x)
        , reach(2 * camera.orthographicSize * camera.Aspect())
    {
    }

    void Next()
    {
        if (step == 0)
            return;
        Vector3 position = camera.gameObject->Position();
        position.x += direction * step;
        if (position.x > origin + reach || position.x < origin)
            direction = -direction;
        camera.gameObject->transform.localPosition = position;
    }

private:
    Camera& camera;
    float step = 0;
    float origin = 0;
    float reach = 0;
    float direction = 1;
};

// One headless frame of the whole game at the UI's reference size: the house
// with its rooms, the cat, 50 dropped items on the floor and, unless told
// otherwise, the crafting popup open; the scene's update (tweens and sequences
// included), then the software drawing of the world and the UI. The update and
// drawing shares, the overdraw, the draws found hidden and the spread of the
// frame times are reported as counters.
void RunHouseFrames(benchmark::State& state, FrameSetUp setUp)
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
    // The house as a player who has finished the tutorial sees it.
    host.RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::BuildPassingTutorial);
    host.LoadScene(GameSceneAssembly::Name);
    Scene* scene = host.CurrentScene();
    Camera* camera = scene ? scene->Root().GetComponentInChildren<Camera>() : nullptr;
    if (!camera) {
        state.SkipWithError("the game scene has no camera");
        return;
    }
    host.RunFrame(FrameSeconds);
    DropItems(*scene, *camera);
    if (setUp.popup && !OpenCraftPopup(*scene)) {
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
    draws.SetKeepUnchanged(setUp.redraw == Redraw::ChangedParts);
    Pan pan(*camera, setUp.panStep);
    double pixelsBefore = draws.DrawnPixels();
    size_t skippedBefore = draws.SkippedCommands();
    std::chrono::steady_clock::duration updating {};
    std::chrono::steady_clock::duration drawing {};
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pan.Next();
        host.RunFrame(FrameSeconds);
        auto updated = std::chrono::steady_clock::now();
        host.Draw();
        auto drawn = std::chrono::steady_clock::now();
        updating += updated - start;
        drawing += drawn - updated;
        frameMs.push_back(Milliseconds(drawn - start));
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["update_ms"] = Milliseconds(updating) / frames;
    state.counters["draw_ms"] = Milliseconds(drawing) / frames;
    // How many times each output pixel is written: 1 is no overdraw at all.
    state.counters["overdraw"] = (draws.DrawnPixels() - pixelsBefore) / (frames * options.width * options.height);
    state.counters["skipped_draws"] = static_cast<double>(draws.SkippedCommands() - skippedBefore) / frames;
    ReportSpread(state, frameMs);
}

// The output keeps its pixels, so only what changed since the last frame is
// drawn: the steady frame with a popup open.
void HouseFrame(benchmark::State& state)
{
    RunHouseFrames(state, {});
}

// Every pixel drawn again each frame, with no popup.
void HouseFrameFullRedraw(benchmark::State& state)
{
    RunHouseFrames(state, { .redraw = Redraw::Everything, .popup = false });
}

// The camera pans a little every frame, as under a dragging finger (about a
// screen width a second), with no popup.
void HousePanFrame(benchmark::State& state)
{
    RunHouseFrames(state, { .popup = false, .panStep = 0.25f });
}

// The floor of every frame figure: a bare software renderer of the same size
// cleared and flushed, with the same libraries.
void ClearAndPresent(benchmark::State& state)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2337, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(renderer, 240, 228, 210, 255);
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
        frameMs.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    ReportSpread(state, frameMs);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
}

BENCHMARK(HouseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(HouseFrameFullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(HousePanFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearAndPresent)->Unit(benchmark::kMillisecond);
