#pragma once

#include "platform/EventList.h"

#include <string>
#include <string_view>

// The application's lifecycle and its private data folder. The app loop
// turns the system's notifications (sent to the background, minimised,
// brought back, closed) into these calls and reads the quit request.
class Application {
public:
    // Raised when the app goes to the background or is minimised (once per pause).
    static EventList<>& OnPause();
    static EventList<>& OnResume();
    // Raised once, when the app is about to end.
    static EventList<>& OnQuit();
    // Raised for the back key of a phone (Escape on a desktop).
    static EventList<>& OnBack();

    static void NotifyPause();
    static void NotifyResume();
    static void NotifyQuit();
    static void NotifyBack();
    static bool IsPaused();

    // Asks the app loop to end after the current frame.
    static void Quit();
    static bool QuitRequested();

    // The folder for the save file and other private data, created on first
    // use: the system's per-user folder unless the app set another one.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string folder);
    static std::string DataFilePath(std::string_view fileName);

    // Forgets listeners, flags and the chosen folder, for a fresh start in tests.
    static void Reset();
};
