#pragma once

// A child process with its standard input and output on pipes, for the tools
// that drive the game one JSON line at a time (the floors, the playthrough).
// Its errors go to a file of the caller's choice, /dev/null unless told.

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    explicit ChildProcess(const std::vector<std::string>& arguments, const std::string& errorsTo = "/dev/null",
        int answerTimeoutMs = 60000)
        : timeoutMs(answerTimeoutMs)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0)
            return;
        if (pipe(fromChild) != 0) {
            close(toChild[0]);
            close(toChild[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsTo.c_str(), O_WRONLY | O_CREAT | O_APPEND,
            0644);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        started = Clock::now();
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
    }

    ~ChildProcess()
    {
        if (input >= 0)
            close(input);
        if (output >= 0)
            close(output);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running() const { return pid > 0; }
    Clock::time_point Started() const { return started; }

    bool Send(const std::string& line)
    {
        std::string text = line + "\n";
        return write(input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // The next line of output, or nothing when the child ends or stays silent.
    std::optional<std::string> ReadLine()
    {
        while (true) {
            size_t end = buffered.find('\n');
            if (end != std::string::npos) {
                std::string line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return line;
            }
            pollfd wait { output, POLLIN, 0 };
            if (poll(&wait, 1, timeoutMs) <= 0)
                return std::nullopt;
            char chunk[65536];
            ssize_t count = read(output, chunk, sizeof chunk);
            if (count <= 0)
                return std::nullopt;
            buffered.append(chunk, static_cast<size_t>(count));
        }
    }

    // The peak resident memory so far, in MiB, from the kernel's account.
    double PeakMiB() const
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6)) / 1024.0;
        }
        return NAN;
    }

    // Waits for the child to end; true when it ended by itself with code 0.
    bool Wait()
    {
        int status = 0;
        pid_t ended = waitpid(pid, &status, 0);
        pid = -1;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int timeoutMs = 60000;
    std::string buffered;
    Clock::time_point started;
};
