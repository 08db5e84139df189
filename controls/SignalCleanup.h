#pragma once

#include <csignal>

// Removes unfinished temporary files when the process is ended by SIGINT,
// SIGTERM or SIGHUP, then lets the signal end the process as usual (or runs
// the handler that was there before). The handler only calls unlinkat on
// names prepared beforehand, so it is async-signal-safe.

// Holds back SIGINT, SIGTERM and SIGHUP in this thread while it lives, and
// makes sure the removing handler is installed: a temporary file created and
// registered inside such a scope is never left behind by a signal that
// arrives between the two.
class TEndingSignalsHeld {
public:
    TEndingSignalsHeld();
    TEndingSignalsHeld(const TEndingSignalsHeld&) = delete;
    TEndingSignalsHeld& operator=(const TEndingSignalsHeld&) = delete;
    ~TEndingSignalsHeld();

private:
    sigset_t previous_;
};

// Registers `name` in the folder `folderFd` for removal; returns a slot to
// give to ForgetOnSignal, or -1 when every slot is taken.
int RemoveOnSignal(int folderFd, const char* name);
void ForgetOnSignal(int slot);
