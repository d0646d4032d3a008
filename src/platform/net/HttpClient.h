// The engine's HTTP client. Requests are handed to a transport (libcurl on a worker thread in
// the game, a scripted one in unit tests); every completion is posted to asyncCompletions(),
// so completions run one at a time on the engine thread, in the order the transfers finish.
//
// The client never logs URLs, headers or bodies: some of them carry passwords and tokens.
#pragma once

#include "platform/net/HttpTransport.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace gn {

class HttpRequest;

class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30'000};

    // The client the game uses, on the libcurl transport (made on first use).
    static HttpClient& shared();

    explicit HttpClient(std::unique_ptr<HttpTransport> transport);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; the client retains it until its completion has run. The caller may
    // release its own reference right after. Engine thread only.
    void send(HttpRequest* request);

    // Apply to requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    void setTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout_ = timeout; }
    std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
    std::chrono::milliseconds totalTimeout() const { return totalTimeout_; }

    // Requests sent whose completion has not run yet.
    std::size_t pendingCount() const;

    // Swaps the transport (tests). Requests in flight on the old one are abandoned: their
    // completions never run and the requests are released.
    std::unique_ptr<HttpTransport> replaceTransport(std::unique_ptr<HttpTransport> transport);

private:
    struct Pending;

    std::shared_ptr<Pending> pending_;  // engine-thread state the posted completions find
    std::unique_ptr<HttpTransport> transport_;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    std::chrono::milliseconds totalTimeout_ = kDefaultTotalTimeout;
};

}  // namespace gn
