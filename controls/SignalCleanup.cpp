/*
 * Removes the temporary files of unfinished writers when SIGINT, SIGTERM or SIGHUP ends the
 * process. RemoveOnSignal claims one of eight fixed slots by compare-exchange and arms it with a
 * folder descriptor and name; ForgetOnSignal disarms and frees it. The first TEndingSignalsHeld
 * installs a handler that unlinks every armed slot and passes the signal on to the action
 * installed before it, and each one blocks those signals on its thread until destroyed, so a file
 * can be created and registered with no signal between.
 */
#include "SignalCleanup.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr std::size_t LongestName = 255;
constexpr std::array<int, 3> EndingSignals = {SIGINT, SIGTERM, SIGHUP};

struct TSlot {
    std::atomic<bool> Taken{false}; // owned by a writer
    std::atomic<bool> Armed{false}; // name and folder are ready for the handler
    int FolderFd = -1;
    // Fixed storage, so the handler reads the name without allocating.
    std::array<char, LongestName + 1> Name{};
};

std::array<TSlot, 8> Slots;
std::array<struct sigaction, EndingSignals.size()> PreviousActions{};

void EndWithDefaultAction(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    // The signal is blocked while the handler runs: it ends the process with
    // its usual status as soon as the handler returns.
    raise(signal);
}

void RemoveTemporaryFiles(int signal, siginfo_t* info, void* context) {
    for (TSlot& slot : Slots) {
        // Armed is set only after FolderFd and Name are written, so an armed slot has both.
        if (slot.Armed.load())
            unlinkat(slot.FolderFd, slot.Name.data(), 0);
    }
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        if (EndingSignals[i] != signal)
            continue;
        const struct sigaction& previous = PreviousActions[i];
        if ((previous.sa_flags & SA_SIGINFO) != 0)
            previous.sa_sigaction(signal, info, context);
        else if (previous.sa_handler == SIG_DFL)
            EndWithDefaultAction(signal);
        else if (previous.sa_handler != SIG_IGN)
            previous.sa_handler(signal);
    }
}

void InstallHandlers() {
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        struct sigaction current {};
        sigaction(EndingSignals[i], nullptr, &current);
        PreviousActions[i] = current;
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)
            continue; // an ignored signal (nohup) stays ignored
        struct sigaction ours {};
        ours.sa_sigaction = RemoveTemporaryFiles;
        sigemptyset(&ours.sa_mask);
        ours.sa_flags = SA_SIGINFO | SA_RESTART;
        sigaction(EndingSignals[i], &ours, nullptr);
    }
}

} // namespace

TEndingSignalsHeld::TEndingSignalsHeld() {
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : EndingSignals)
        sigaddset(&held, signal);
    // The old mask is kept so that the destructor restores exactly it.
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

TEndingSignalsHeld::~TEndingSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

int RemoveOnSignal(int folderFd, const char* name) {
    const std::size_t length = std::strlen(name);
    // A name too long, like a full table, gives -1, for which ForgetOnSignal does nothing.
    if (length > LongestName)
        return -1;
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        TSlot& slot = Slots[i];
        bool expected = false;
        if (!slot.Taken.compare_exchange_strong(expected, true))
            continue;
        slot.FolderFd = folderFd;
        std::memcpy(slot.Name.data(), name, length + 1);
        slot.Armed.store(true);
        return static_cast<int>(i);
    }
    return -1;
}

void ForgetOnSignal(int slot) {
    if (slot < 0)
        return;
    // Disarmed before it is freed, so a slot claimed again is never unlinked under its old name.
    Slots[static_cast<std::size_t>(slot)].Armed.store(false);
    Slots[static_cast<std::size_t>(slot)].Taken.store(false);
}
