// A named pipe planted where the game expects one of its files, and a way to show that a call
// never waits on it: the call runs on a thread of its own, and should it block, the pipe's
// other end is opened and closed so the call comes free and the test fails instead of hanging.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace gn::testing {

class NamedPipe {
public:
    explicit NamedPipe(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    }
    ~NamedPipe() { release(); }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return made_; }
    const std::string& path() const { return path_; }

    // Frees a reader blocked in opening or reading the pipe: it sees the end of an empty file.
    // Does nothing when no reader waits.
    void release() const {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }

    // Whether `call` returned within `limit` (a safety net far above any sound run, not a timing
    // check). When it did not, the pipe is released until it does, so the test goes on.
    bool returnsWithin(std::chrono::milliseconds limit, const std::function<void()>& call) const {
        std::future<void> done = std::async(std::launch::async, call);
        if (done.wait_for(limit) == std::future_status::ready) return true;
        while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) release();
        return false;
    }

private:
    std::string path_;
    bool made_ = false;
};

}  // namespace gn::testing
