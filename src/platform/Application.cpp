#include "platform/Application.h"

#include "platform/Log.h"
#include "platform/storage/FileStorage.h"

#include <SDL.h>

namespace {

struct ApplicationState {
    EventList<> onPause;
    EventList<> onResume;
    EventList<> onQuit;
    EventList<> onBack;
    bool paused = false;
    bool quitNotified = false;
    bool quitRequested = false;
    std::string dataPath;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

std::string SystemDataPath()
{
    char* path = SDL_GetPrefPath("Nyangjip", "nyangjip");
    if (!path) {
        Log::Write(std::string("no per-user data folder, using ./data: ") + SDL_GetError());
        return "data";
    }
    std::string folder = path;
    SDL_free(path);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

}

EventList<>& Application::OnPause()
{
    return State().onPause;
}

EventList<>& Application::OnResume()
{
    return State().onResume;
}

EventList<>& Application::OnQuit()
{
    return State().onQuit;
}

EventList<>& Application::OnBack()
{
    return State().onBack;
}

void Application::NotifyPause()
{
    auto& state = State();
    if (state.paused)
        return;
    state.paused = true;
    state.onPause.Invoke();
}

void Application::NotifyResume()
{
    auto& state = State();
    if (!state.paused)
        return;
    state.paused = false;
    state.onResume.Invoke();
}

void Application::NotifyQuit()
{
    auto& state = State();
    if (state.quitNotified)
        return;
    state.quitNotified = true;
    state.onQuit.Invoke();
}

void Application::NotifyBack()
{
    State().onBack.Invoke();
}

bool Application::IsPaused()
{
    return State().paused;
}

void Application::Quit()
{
    State().quitRequested = true;
}

bool Application::QuitRequested()
{
    return State().quitRequested;
}

const std::string& Application::PersistentDataPath()
{
    auto& state = State();
    if (state.dataPath.empty()) {
        state.dataPath = SystemDataPath();
        FileStorage::CreateFolder(state.dataPath);
    }
    return state.dataPath;
}

void Application::SetPersistentDataPath(std::string folder)
{
    if (folder.empty()) {
        Log::Write("empty data folder ignored");
        return;
    }
    FileStorage::CreateFolder(folder);
    State().dataPath = std::move(folder);
}

std::string Application::DataFilePath(std::string_view fileName)
{
    return FileStorage::Join(PersistentDataPath(), fileName);
}

void Application::Reset()
{
    State() = ApplicationState {};
}
