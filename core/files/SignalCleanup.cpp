#include "core/files/SignalCleanup.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <pthread.h>
#include <unistd.h>

namespace core {

namespace {

// A signal handler may use only what lives in static storage and only
// functions that are safe in a signal handler: the paths are copied into
// fixed slots beforehand, and the handler just unlinks them.
enum SlotState : int { kFree, kFilling, kReady };

struct TemporarySlot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX]{};
};

// One per file being written at the same time; the program writes one at a
// time, tests a few.
std::array<TemporarySlot, 16> s_temporaries;

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

extern "C" void RemoveTemporariesAndEnd(int signalNumber)
{
    for (TemporarySlot& slot : s_temporaries)
        if (slot.state.load() == kReady)
            unlink(slot.path);
    // SA_RESETHAND has put the default action back: the raised signal ends
    // the process as it would have without this handler.
    raise(signalNumber);
}

bool HasDefaultAction(int signalNumber)
{
    struct sigaction current {};
    return sigaction(signalNumber, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0
        && current.sa_handler == SIG_DFL;
}

void InstallOnce()
{
    if (HasDefaultAction(SIGXFSZ))
        std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kEndingSignals)
        if (HasDefaultAction(signalNumber))
            sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void PrepareSignalsForFileWrites()
{
    static std::once_flag once;
    std::call_once(once, InstallOnce);
}

int RememberTemporary(const char* path)
{
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < s_temporaries.size(); ++i) {
        TemporarySlot& slot = s_temporaries[i];
        int expected = kFree;
        if (!slot.state.compare_exchange_strong(expected, kFilling))
            continue;
        std::memcpy(slot.path, path, length + 1);
        slot.state.store(kReady);
        return static_cast<int>(i);
    }
    return -1;
}

void ForgetTemporary(int slot)
{
    if (slot >= 0)
        s_temporaries[static_cast<std::size_t>(slot)].state.store(kFree);
}

EndingSignalsHeld::EndingSignalsHeld()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signalNumber : kEndingSignals)
        sigaddset(&ending, signalNumber);
    pthread_sigmask(SIG_BLOCK, &ending, &m_previous);
}

EndingSignalsHeld::~EndingSignalsHeld()
{
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

}  // namespace core
