// The store's kill test: a child process runs numbered rounds of store writes and reports each
// one; the parent kills it (SIGKILL) right after round `killAfter` was reported, while the next
// round is under way, and then looks at what the store holds.
#pragma once

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace gn::testing {

// Runs `round(1)`, `round(2)` ... in a forked child (which opens its own store in the first
// round's call or before it, and _exits with a code above 1 when a round fails); true when the
// child reported round `killAfter` before it was killed.
inline bool killAfterRound(int killAfter, const std::function<void(int round)>& round) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(fds[0]);
        for (int n = 1;; ++n) {
            round(n);
            if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
        }
    }
    ::close(fds[1]);
    int reported = 0;
    while (reported < killAfter && ::read(fds[0], &reported, sizeof reported) == sizeof reported) {
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    return reported == killAfter;
}

}  // namespace gn::testing
