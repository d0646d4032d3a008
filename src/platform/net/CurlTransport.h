// The real HTTP transport: libcurl's multi interface driven by one worker thread.
// Certificates are verified, only http and https are spoken, redirects are not followed and
// libcurl never installs signal handlers (the game has other threads).
//
// libcurl and the libraries it needs are loaded when the first request is made, not when the
// program starts: most runs send nothing for a while, or nothing at all. Without the library one
// log line says so, and every request fails as one to an unreachable server does.
#pragma once

#include "platform/net/HttpTransport.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gn {

struct CurlFunctions;

class CurlTransport final : public HttpTransport {
public:
    static constexpr const char* kLibraryFile = "libcurl.so.4";

    // `libraryFile` is the library the first request loads (tests name one that is not there).
    explicit CurlTransport(std::string libraryFile = kLibraryFile);
    // Aborts the transfers still running (without reporting them) and joins the worker.
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    // Engine thread only, as the client calls it.
    void start(HttpTransfer transfer, Done done) override;

private:
    struct Job;
    enum class Library { NotLoaded, Ready, Missing };

    // Loads the library and makes the multi handle; false (logged) when it cannot be had.
    bool prepare();
    void run();

    std::string libraryFile_;
    Library library_ = Library::NotLoaded;
    std::unique_ptr<const CurlFunctions> curl_;  // set before the worker starts, never changed after
    void* multi_ = nullptr;                      // CURLM*, kept opaque so this header needs no curl include
    std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> incoming_;  // started, not yet picked up by the worker
    bool stopping_ = false;
    std::thread worker_;  // started by the first request the library can send
};

}  // namespace gn
