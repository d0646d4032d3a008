// The real HTTP transport: libcurl's multi interface driven by one worker thread.
// Certificates are verified, only http and https are spoken, redirects are not followed and
// libcurl never installs signal handlers (the game has other threads).
#pragma once

#include "platform/net/HttpTransport.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gn {

class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    // Aborts the transfers still running (without reporting them) and joins the worker.
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(HttpTransfer transfer, Done done) override;

private:
    struct Job;
    void run();

    void* multi_ = nullptr;  // CURLM*, kept opaque so this header needs no curl include
    std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> incoming_;  // started, not yet picked up by the worker
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace gn
