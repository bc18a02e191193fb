// What the process does about signals while it writes files: a file-size
// limit makes a write fail instead of killing the process, and a named
// temporary is removed when the user ends the process with SIGTERM,
// SIGINT, SIGHUP or SIGQUIT.
#pragma once

#include <csignal>

namespace core {

// Ignores SIGXFSZ, so that a write past the file-size limit fails with
// EFBIG ("File too large") and is told like any other write failure, and
// catches the four ending signals to remove the temporaries remembered
// below before the process ends as the signal says. A signal that the
// process already ignores or handles is left so. Runs its work only once.
void PrepareSignalsForFileWrites();

// Remembers a named temporary for removal if an ending signal comes;
// returns the slot to forget it by, or -1 when every slot is taken or the
// path is too long (the temporary is then left to the next write's
// clean-up of leftovers).
int RememberTemporary(const char* path);
void ForgetTemporary(int slot);

// Holds the four ending signals back from this thread while it lives, so
// that a name made and its remembering happen together: a signal that comes
// during the system call that makes the name is delivered when the call
// returns, and would find the name not yet remembered. Only this thread is
// held: in a process with other threads (Qt's, in the window) a signal sent
// to the process in those few microseconds may be taken by another thread,
// and the temporary is then left to the next write's clean-up of leftovers.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();

    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_previous;
};

}  // namespace core
