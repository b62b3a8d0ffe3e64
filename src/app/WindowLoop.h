#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

class Driver;
class GameHost;

// Runs the game in its window in real time until it quits. Under --drive,
// commands read from standard input on a reader thread are answered
// between frames.
class WindowLoop {
public:
    explicit WindowLoop(GameHost& host);
    int Run();

private:
    void StartReader();
    void AnswerCommands(Driver& driver);

    // Shared with the reader thread, which may outlive the loop.
    struct CommandQueue {
        std::mutex mutex;
        std::deque<std::string> lines;
    };

    GameHost& host;
    std::shared_ptr<CommandQueue> queue = std::make_shared<CommandQueue>();
};
