/*
 * Checks the application's static state: pause, resume and quit announcements, the quit request,
 * and the folder for saved data. The fixture resets that state around each test and records
 * announcements in calls, so a test compares the order and number of events in one list.
 */
#include "platform/Application.h"
#include "TempFolder.h"
#include "platform/storage/FileStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ApplicationFixture : testing::Test {
    std::vector<std::string> calls;
    // Keeps the subscriptions alive, as a dropped one would silence its listener. Declared after
    // calls, so it is destroyed first.
    std::vector<Subscription> listeners;

    void SetUp() override
    {
        // Must precede the AddListener calls, because a reset discards the listeners registered so
        // far.
        Application::Reset();
        listeners.push_back(Application::OnPause().AddListener([this] { calls.push_back("pause"); }));
        listeners.push_back(Application::OnResume().AddListener([this] { calls.push_back("resume"); }));
        listeners.push_back(Application::OnQuit().AddListener([this] { calls.push_back("quit"); }));
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationFixture, PauseResumeAndQuitAreEachAnnouncedOncePerChange)
{
    Application::NotifyPause();
    Application::NotifyPause();
    EXPECT_TRUE(Application::IsPaused());
    Application::NotifyResume();
    Application::NotifyResume();
    Application::NotifyPause();
    Application::NotifyQuit();
    Application::NotifyQuit();
    // Seven notifications leave four entries: the repeated pause, resume and quit add nothing, and
    // quitting while paused sends no resume first.
    EXPECT_EQ(calls, (std::vector<std::string> { "pause", "resume", "pause", "quit" }));
}

TEST_F(ApplicationFixture, QuitIsARequestThatTheLoopReads)
{
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    // Quit only raises the flag; the quit listeners wait for NotifyQuit.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ApplicationFixture, ChosenDataFolderIsCreatedAndHoldsTheDataFiles)
{
    TempFolder temp("data");
    // The inner folder does not exist yet, so the check below shows that setting the path creates
    // it.
    auto folder = temp.Path() / "inner";
    Application::SetPersistentDataPath(folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Application::DataFilePath("save"), (folder / "save").string());
    ASSERT_TRUE(FileStorage::ReplaceAtomically(Application::DataFilePath("save"), "{}"));
    EXPECT_EQ(FileStorage::ReadAllText((folder / "save").string()), "{}");
}

}
