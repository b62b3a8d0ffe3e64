/*
 * Runs coroutines that suspend on waits and are resumed from the frame loop. Start gives the root
 * coroutine a SequenceRun and runs it to its first wait, which the awaiter records in that run;
 * the two resume calls of a frame then continue the runs that are due. An awaited child shares its
 * parent's run, whose current points at the innermost coroutine. Ending or stopping only marks a
 * run, and Sweep destroys it once it is suspended and the list is not being walked.
 */
#include "platform/Sequence.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <utility>

namespace {

// Float clocks accumulate rounding over many frames; a wait that is due
// within this margin is treated as due.
constexpr double TimeEpsilon = 1e-5;

}

Sequence Sequence::promise_type::get_return_object()
{
    return Sequence(Handle::from_promise(*this));
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) noexcept
{
    auto& promise = handle.promise();
    SequenceRun* run = promise.run;
    // An error ends the whole run even in an awaited child: the parent is not resumed and gets no
    // exception. The frame stays suspended for Sweep to destroy.
    if (promise.error || !promise.continuation) {
        if (run)
            run->finished = true;
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& error) {
                Log::Write(std::string("sequence ended by an error: ") + error.what());
            } catch (...) {
                Log::Write("sequence ended by an unknown error");
            }
        }
        return std::noop_coroutine();
    }
    if (run)
        run->current = promise.continuation;
    return promise.continuation;
}

Sequence::Sequence(Sequence&& other) noexcept
    : handle(std::exchange(other.handle, {}))
{
}

Sequence& Sequence::operator=(Sequence&& other) noexcept
{
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Sequence::~Sequence()
{
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept
{
    auto& promise = handle.promise();
    // The run is passed down first, since the child's own waits are recorded there. Returning the
    // child's handle switches straight into it, and the continuation leads back to the parent when
    // it ends.
    promise.run = parent.promise().run;
    promise.continuation = parent;
    if (promise.run)
        promise.run->current = handle;
    return handle;
}

Sequence::Handle Sequence::Release()
{
    return std::exchange(handle, {});
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) const noexcept
{
    SequenceRun* run = handle.promise().run;
    if (!run)
        return;
    run->current = handle;
    run->waitKind = kind;
    run->condition = condition;
    run->waitFrame = Time::frameCount;
    // Deadlines count from the moment of suspending: half a second begun at 2.0 sets 2.5, which
    // IsDue accepts from about 2.49999.
    if (kind == WaitKind::GameSeconds)
        run->waitUntil = Time::time + seconds;
    else if (kind == WaitKind::RealSeconds)
        run->waitUntil = Time::realtimeSinceStartup + seconds;
}

WaitAwaiter WaitSeconds(float seconds)
{
    return { WaitKind::GameSeconds, seconds, {} };
}

WaitAwaiter WaitRealSeconds(float seconds)
{
    return { WaitKind::RealSeconds, seconds, {} };
}

WaitAwaiter NextFrame()
{
    return { WaitKind::NextFrame, 0, {} };
}

WaitAwaiter EndOfFrame()
{
    return { WaitKind::EndOfFrame, 0, {} };
}

WaitAwaiter WaitUntil(std::function<bool()> condition)
{
    return { WaitKind::Condition, 0, std::move(condition) };
}

SequenceRunner::~SequenceRunner()
{
    for (auto& run : runs) {
        // Only the root is destroyed by hand; awaited children are freed by the Sequence objects
        // that own them.
        if (run->root)
            run->root.destroy();
    }
}

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence)
{
    auto root = sequence.Release();
    if (!root)
        return 0;
    auto run = std::make_unique<SequenceRun>();
    run->id = ++lastId;
    run->owner = owner;
    run->root = root;
    run->current = root;
    // Must be set before the first resume: a wait reached without a run is recorded nowhere, and
    // the sequence would not go on.
    root.promise().run = run.get();
    // The reference stays valid while the list grows, as the run itself is on the heap; sequences
    // started inside Resume may move the vector's storage.
    SequenceRun& started = *run;
    runs.push_back(std::move(run));
    Resume(started);
    // Read before the sweep, which frees the run if it has already ended.
    SequenceHandle id = started.id;
    SweepWhenIdle();
    return id;
}

void SequenceRunner::Stop(SequenceHandle handle)
{
    for (auto& run : runs) {
        // Only a mark: a sequence that stops itself goes on to its next suspension, while
        // IsRunning already says false.
        if (run->id == handle)
            run->stopped = true;
    }
    SweepWhenIdle();
}

void SequenceRunner::StopAll(const Component* owner)
{
    for (auto& run : runs) {
        if (run->owner == owner)
            run->stopped = true;
    }
    SweepWhenIdle();
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const
{
    return std::any_of(runs.begin(), runs.end(),
        [handle](const auto& run) { return run->id == handle && !run->stopped && !run->finished; });
}

void SequenceRunner::ResumeFrameWaits()
{
    ResumeDue(false);
}

void SequenceRunner::ResumeEndOfFrameWaits()
{
    ResumeDue(true);
}

size_t SequenceRunner::Count() const
{
    return static_cast<size_t>(
        std::count_if(runs.begin(), runs.end(), [](const auto& run) { return !run->stopped && !run->finished; }));
}

void SequenceRunner::Resume(SequenceRun& run)
{
    run.waitKind = WaitKind::None;
    run.running = true;
    run.current.resume();
    run.running = false;
}

bool SequenceRunner::IsDue(const SequenceRun& run, bool endOfFrame) const
{
    if (run.stopped || run.finished || run.running)
        return false;
    switch (run.waitKind) {
    case WaitKind::EndOfFrame:
        return endOfFrame;
    case WaitKind::NextFrame:
        // A wait begun in frame 10 is due from frame 11. The timed waits lack this test, so
        // WaitSeconds(0) begun in Update is due later in the same frame.
        return !endOfFrame && Time::frameCount > run.waitFrame;
    case WaitKind::GameSeconds:
        return !endOfFrame && Time::time + TimeEpsilon >= run.waitUntil;
    case WaitKind::RealSeconds:
        return !endOfFrame && Time::realtimeSinceStartup + TimeEpsilon >= run.waitUntil;
    case WaitKind::Condition:
        return !endOfFrame && Time::frameCount > run.waitFrame && run.condition && run.condition();
    case WaitKind::None:
        return false;
    }
    return false;
}

void SequenceRunner::ResumeDue(bool endOfFrame)
{
    // Sequences started while resuming are appended and already ran to their
    // first wait, so only the runs present now are looked at.
    ++resumeDepth;
    size_t count = runs.size();
    for (size_t index = 0; index < count; ++index) {
        // Each run is visited once, so one that waits for the end of the frame again during this
        // walk goes on in the next frame.
        SequenceRun* run = runs[index].get();
        if (IsDue(*run, endOfFrame))
            Resume(*run);
    }
    --resumeDepth;
    SweepWhenIdle();
}

void SequenceRunner::SweepWhenIdle()
{
    // While the runner walks its list, entries must keep their places.
    if (resumeDepth == 0)
        Sweep();
}

void SequenceRunner::Sweep()
{
    // A run that is executing right now cannot be destroyed from inside
    // itself; it is destroyed by the sweep after it suspends.
    std::vector<std::unique_ptr<SequenceRun>> ended;
    for (auto& run : runs) {
        if ((run->stopped || run->finished) && !run->running)
            ended.push_back(std::move(run));
    }
    std::erase_if(runs, [](const auto& run) { return !run; });
    // Ended runs have left the list before their frames are destroyed, because that runs the
    // destructors of the coroutine's locals, which may call the runner again.
    for (auto& run : ended) {
        if (run->root)
            run->root.destroy();
    }
}
