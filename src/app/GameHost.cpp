/*
 * Runs one scene at a time on top of SDL and the platform layer's process-wide state, which it
 * resets when a host is built and again in part when it is destroyed. Open must succeed before
 * anything is drawn or measured, since those calls use the renderer without checking it. A scene
 * change goes from LoadScene through pendingScene to ApplyPendingScene, at once between frames or
 * at the end of RunFrame. Pointer input comes either from direct calls or from SDL through
 * PumpEvents, and both paths keep the host's own pointer fields in step with PointerInput.
 */
#include "app/GameHost.h"

#include "buff/AnalyticsEventManager.h"
#include "buff/SDKInit.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerTargets.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/SocialService.h"

#include <SDL.h>

#include <cmath>

namespace {

// Landscape, the UI's reference shape, small enough for a 1920 × 1080 desktop with its panels.
constexpr int windowWidth = 1560;
constexpr int windowHeight = 722;
// Headless output is the UI's reference size, so screenshots show it pixel for pixel.
constexpr int headlessWidth = Screen::referenceWidth;
constexpr int headlessHeight = Screen::referenceHeight;

}

struct GameHost::Backend {
    std::unique_ptr<Renderer> renderer;
    bool sdlStarted = false;

    ~Backend()
    {
        // Members are destroyed only after this body, so without the explicit reset the renderer
        // would outlive SDL_Quit. sdlStarted stays false if Open never ran or SDL failed to start.
        renderer.reset();
        if (sdlStarted)
            SDL_Quit();
    }
};

GameHost::GameHost(AppOptions options)
    : options(std::move(options))
    , backend(std::make_unique<Backend>())
{
    // Each host starts the app afresh: no listeners or flags of an earlier run.
    Application::Reset();
    SocialService::Reset();
    Game::SDK::SDKInit::ForgetLaunch();
    AnalyticsEventManager::ForgetLaunch();
    // The parameter hides the member and has been moved from, so the member must be read through
    // this.
    if (!this->options.dataDir.empty())
        Application::SetPersistentDataPath(this->options.dataDir);
}

GameHost::~GameHost()
{
    // The hooks may capture objects of the scene, so they go before it. The scene then goes while
    // input, audio and the backend still exist; the backend, as a member, is destroyed after this
    // body.
    hooks = {};
    scene.reset();
    PointerInput::Instance().Reset();
    AudioSystem::Close();
}

bool GameHost::Open(std::string& error)
{
    if (options.headless) {
        // No display and no sound card are needed: SDL's dummy video driver
        // stands in, and sounds play silently without a device.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        AudioSystem::KeepSilent();
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    // Set before the renderer is made, so that SDL is shut down even when that step fails.
    backend->sdlStarted = true;
    // Width and height fall back separately, and zero or less means not given: a windowed start
    // with width 800 and height 0 opens at 800 × 722.
    int width = options.width > 0 ? options.width : (options.headless ? headlessWidth : windowWidth);
    int height = options.height > 0 ? options.height : (options.headless ? headlessHeight : windowHeight);
    backend->renderer = options.headless ? Renderer::CreateHeadless(width, height)
                                         : Renderer::CreateWindowed("냥집", width, height);
    if (!backend->renderer) {
        error = std::string("no renderer could be made: ") + SDL_GetError();
        return false;
    }
    return true;
}

void GameHost::RegisterScene(std::string name, SceneFactory factory)
{
    // Registering a name again replaces its earlier factory.
    factories[std::move(name)] = std::move(factory);
}

// True means the request was accepted, not that the scene is already built. Within one frame a
// later call replaces an earlier one, so the last name wins. An unknown name leaves the current
// scene and any waiting request alone.
bool GameHost::LoadScene(const std::string& name)
{
    if (!factories.contains(name)) {
        Log::Write("There is no scene named " + name);
        return false;
    }
    pendingScene = name;
    if (!inFrame)
        ApplyPendingScene();
    return true;
}

void GameHost::ApplyPendingScene()
{
    if (pendingScene.empty())
        return;
    std::string name = std::move(pendingScene);
    // A moved-from string has no guaranteed content, so it is cleared by hand; leftover text would
    // count as a new request at the end of the next frame.
    pendingScene.clear();
    // Hooks and pointer state are dropped before the factory runs, so the factory can set new
    // hooks and a press held across the change does not reach the new scene.
    hooks = {};
    PointerInput::Instance().Reset();
    pointerDown = false;
    // The old scene goes first: a scene is the current one from its construction.
    scene.reset();
    scene = std::make_unique<Scene>();
    sceneName = name;
    scene->BeginAssembly();
    factories[name](*scene, *this);
    // Before the creation hooks, so that none of them meets an unset reference.
    scene->RequireReferences();
    scene->EndAssembly();
}

void GameHost::RunFrame(float seconds)
{
    if (!scene)
        return;
    // While this is set, LoadScene only notes the name. Otherwise a scene that loads another from
    // its own step would be destroyed while its code is still running.
    inFrame = true;
    scene->Step(seconds);
    if (!options.headless) {
        backend->renderer->DrawScene(*scene);
        backend->renderer->Present();
    }
    scene->FinishFrame();
    inFrame = false;
    ApplyPendingScene();
}

void GameHost::Draw()
{
    if (scene)
        backend->renderer->DrawScene(*scene);
}

// Draws first because headless frames skip drawing, so the surface would otherwise hold an older
// picture. Nothing is advanced.
bool GameHost::SaveScreenshot(const std::string& path, std::string& error)
{
    Draw();
    if (!backend->renderer->SavePNG(path)) {
        error = "could not write the screenshot " + path;
        return false;
    }
    return true;
}

Vector2 GameHost::ScreenSize() const
{
    return { static_cast<float>(backend->renderer->Width()), static_cast<float>(backend->renderer->Height()) };
}

// Entries hold raw pointers into the current scene, so use them before the scene can change. The
// list is built anew on each call, and key stays empty when no hook is set.
std::vector<UiEntry> GameHost::ListUi() const
{
    std::vector<UiEntry> entries;
    if (!scene)
        return entries;
    for (const PointerTarget& target : ListPointerTargets(*scene)) {
        UiEntry entry;
        entry.name = target.name;
        entry.path = target.path;
        entry.kind = target.kind;
        entry.rect = target.rect;
        entry.text = target.text;
        entry.interactable = target.interactable;
        entry.object = target.object;
        if (hooks.keyOf && target.object)
            entry.key = hooks.keyOf(*target.object);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<UiEntry> GameHost::FindUi(const std::string& nameOrPath) const
{
    // The temporary list lives until the loop ends, and the match is returned as a copy. Names may
    // repeat, in which case the path picks out a later object.
    for (UiEntry& entry : ListUi()) {
        if (entry.name == nameOrPath || entry.path == nameOrPath)
            return entry;
    }
    return std::nullopt;
}

void GameHost::PointerDown(Vector2 position)
{
    pointerDown = true;
    pointerPosition = position;
    PointerInput::Instance().PointerDown(position);
}

void GameHost::PointerMove(Vector2 position)
{
    pointerPosition = position;
    PointerInput::Instance().PointerMove(position);
}

void GameHost::PointerUp(Vector2 position)
{
    pointerDown = false;
    pointerPosition = position;
    PointerInput::Instance().PointerUp(position);
}

nlohmann::ordered_json GameHost::State() const
{
    nlohmann::ordered_json state;
    state["scene"] = sceneName;
    state["time"] = GameSeconds();
    state["frame"] = Time::frameCount;
    state["paused"] = IsPaused();
    // Runs last, so the game's fields follow the host's own and can overwrite them under an equal
    // name.
    if (hooks.gatherState)
        hooks.gatherState(state);
    return state;
}

// Rounds to six decimals: a sum of 0.50000001 is reported as 0.5.
double GameHost::GameSeconds()
{
    // The clock sums float frames; microseconds hide the last bits of that sum.
    return std::round(Time::time * 1e6) / 1e6;
}

void GameHost::Pause()
{
    Application::NotifyPause();
}

void GameHost::Resume()
{
    Application::NotifyResume();
}

void GameHost::Quit()
{
    Application::NotifyQuit();
    // Nothing sets this back, so a host that has quit runs no more frames for the driver.
    quitRequested = true;
}

bool GameHost::QuitRequested() const
{
    return quitRequested || Application::QuitRequested();
}

bool GameHost::IsPaused() const
{
    return Application::IsPaused();
}

void GameHost::SetGameHidden(bool hidden)
{
    SocialService::SetGameHidden(hidden);
}

void GameHost::PressBackKey()
{
    Application::NotifyBack();
}

void GameHost::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Pointer input gets each event first, and what it takes is not looked at again. Its state
        // is then copied back, so a driver command sees a press made with the real mouse.
        if (PointerInput::Instance().HandleEvent(event)) {
            pointerDown = PointerInput::Instance().IsPressed();
            pointerPosition = PointerInput::Instance().Position();
            continue;
        }
        HandleLifecycleEvent(event);
    }
}

void GameHost::HandleLifecycleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        Quit();
        break;
    case SDL_KEYDOWN:
        // Repeats are ignored, so holding the key down counts as one press.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            PressBackKey();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Pause();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Resume();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Pause();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            Resume();
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            backend->renderer->RefreshSize();
        break;
    default:
        break;
    }
}
