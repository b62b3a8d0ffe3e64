#pragma once

// SIGTERM and SIGINT, as the save cycle needs them: a signal that arrives
// while the save is being loaded stops the load at its next step, and a game
// stopped half loaded never writes its half state over the save. The driver
// ends at once too; the window's loop ends through the quit event that the
// earlier handler (the windowing library's) posts.
class TerminationRequest {
public:
    // Chains to the handlers installed before, so call it after the window
    // library has started.
    static void Install();
    static bool Requested();
    // Tests stand for the signal with these.
    static void Raise();
    static void Clear();
};
