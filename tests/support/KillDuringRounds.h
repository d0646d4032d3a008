// The store's kill tests: a child process runs numbered rounds of store writes and reports each
// one; the parent kills it (SIGKILL) while a round is under way, and then looks at what the
// store holds.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gn::testing {

// In both, `round(n)` runs in the forked child, which opens its own store in the first round's
// call or before it, and _exits with a code above 1 when a round fails.
//
// Runs the rounds one after another and kills the child right after round `killAfter` was
// reported (it may have run further rounds by then); true when round `killAfter` was reported.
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

// Runs the rounds one at a time, each when the parent says so, and kills the child `delay` after
// it was told to start round `killAt`: the kill lands in that round or before it starts, never
// later. True when every earlier round was reported.
inline bool killDuringRound(int killAt, std::chrono::microseconds delay,
                            const std::function<void(int round)>& round) {
    int go[2];
    int done[2];
    if (::pipe(go) != 0) return false;
    if (::pipe(done) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(go[1]);
        ::close(done[0]);
        char start = 0;
        for (int n = 1; ::read(go[0], &start, 1) == 1; ++n) {
            round(n);
            if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(go[0]);
    ::close(done[1]);
    bool reported = true;
    for (int n = 1; n <= killAt; ++n) {
        const char start = 1;
        reported = reported && ::write(go[1], &start, 1) == 1;
        int got = 0;
        if (n < killAt) reported = reported && ::read(done[0], &got, sizeof got) == sizeof got && got == n;
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(go[1]);
    ::close(done[0]);
    return reported;
}

}  // namespace gn::testing
