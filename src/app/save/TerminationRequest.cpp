#include "app/save/TerminationRequest.h"

#include <csignal>

#include <signal.h>

namespace {

volatile std::sig_atomic_t requested = 0;
struct sigaction previousTerm { };
struct sigaction previousInt { };

void Chain(const struct sigaction& previous, int signal)
{
    if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN || !previous.sa_handler)
        return;
    previous.sa_handler(signal);
}

// Only what a signal handler may do: set the flag and hand on.
void OnSignal(int signal)
{
    requested = 1;
    Chain(signal == SIGTERM ? previousTerm : previousInt, signal);
}

} // namespace

// No SA_RESTART: a driver blocked reading its next command must wake up.
void TerminationRequest::Install()
{
    struct sigaction action { };
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

bool TerminationRequest::Requested()
{
    return requested != 0;
}

void TerminationRequest::Raise()
{
    requested = 1;
}

void TerminationRequest::Clear()
{
    requested = 0;
}
