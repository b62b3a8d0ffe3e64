#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;
struct SequenceRun;

// A timed sequence: a C++20 coroutine that a component starts with
// StartSequence. It may wait in game time (WaitSeconds), in real time
// (WaitRealSeconds), for the next frame, for the end of the frame, for a
// condition, or for another Sequence to finish (co_await Child()).
// Keep sequences as member functions and take parameters by value: the frame
// outlives the call that created it.
class Sequence {
public:
    struct promise_type {
        SequenceRun* run = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept { }
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle)
        : handle(handle)
    {
    }
    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Awaiting a sequence from another one runs it to its end first.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const { }

    Handle Release();

private:
    Handle handle;
};

enum class WaitKind {
    None,
    GameSeconds,
    RealSeconds,
    NextFrame,
    EndOfFrame,
    Condition,
};

struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept { }
};

// Waits follow game time or real time by an explicit choice at each wait.
WaitAwaiter WaitSeconds(float seconds);
WaitAwaiter WaitRealSeconds(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);

using SequenceHandle = uint64_t;

struct SequenceRun {
    SequenceHandle id = 0;
    Component* owner = nullptr;
    Sequence::Handle root;
    std::coroutine_handle<> current;
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0;
    long waitFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Owns every running sequence of a scene and resumes them when their waits
// are over. A stopped sequence is destroyed and never resumes.
class SequenceRunner {
public:
    ~SequenceRunner();

    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(SequenceHandle handle) const;

    // Resumes the sequences waiting on time, conditions and the next frame.
    void ResumeFrameWaits();
    // Resumes the sequences waiting for the end of the frame.
    void ResumeEndOfFrameWaits();

    size_t Count() const;

private:
    void Resume(SequenceRun& run);
    bool IsDue(const SequenceRun& run, bool endOfFrame) const;
    void ResumeDue(bool endOfFrame);
    void SweepWhenIdle();
    void Sweep();

    std::vector<std::unique_ptr<SequenceRun>> runs;
    SequenceHandle lastId = 0;
    int resumeDepth = 0;
};
