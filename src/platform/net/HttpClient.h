// The engine's HTTP client. Requests are handed to a transport (libcurl on a worker thread in
// the game, a scripted one in unit tests); every completion is posted to asyncCompletions(),
// so completions run one at a time on the engine thread, in the order the transfers finish.
// A run of fixed-time frames (headless) waits before each frame for the replies of the requests
// sent before it (waitForReplies), so its frames do not depend on how fast the network is.
//
// The client never logs URLs, headers or bodies: some of them carry passwords and tokens.
#pragma once

#include "platform/net/HttpTransport.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gn {

class HttpRequest;

class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30'000};

    // The client the game uses, on the libcurl transport (made on first use).
    static HttpClient& shared();
    // That client when something has made it, else null (nothing was ever sent through it).
    static HttpClient* sharedIfMade();

    explicit HttpClient(std::unique_ptr<HttpTransport> transport);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; the client retains it until its completion has run. The caller may
    // release its own reference right after. Engine thread only.
    void send(HttpRequest* request);
    // Sends nothing: the request completes on the next frame as one that got no HTTP status
    // (response code -1, not succeeded, `reason` as its error), exactly as without a network.
    // Retained and counted as pending like a sent request. Engine thread only.
    void completeOffline(HttpRequest* request, std::string reason);

    // Apply to requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    void setTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout_ = timeout; }
    std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
    std::chrono::milliseconds totalTimeout() const { return totalTimeout_; }

    // Requests sent whose completion has not run yet.
    std::size_t pendingCount() const;
    // Waits until every request sent so far has its reply queued for the next drain of the
    // completions (or its transfer failed), each bounded by the total timeout it was sent with
    // and a second more. False when one is still out after that. Engine thread only.
    [[nodiscard]] bool waitForReplies();

    // Swaps the transport (tests). Requests in flight on the old one are abandoned: their
    // completions never run and the requests are released.
    std::unique_ptr<HttpTransport> replaceTransport(std::unique_ptr<HttpTransport> transport);

private:
    struct Pending;
    struct Flight;

    // Retains the request until its completion has run; the id names it in finish().
    std::uint64_t track(HttpRequest* request);
    // Runs the completion of request `id` with `result` at the next drain of the completion
    // queue, unless the state it belongs to is gone by then. Safe from any thread.
    static void postCompletion(std::weak_ptr<Pending> pending, std::uint64_t id, HttpTransferResult result);

    std::shared_ptr<Pending> pending_;  // engine-thread state the posted completions find
    std::shared_ptr<Flight> flight_;    // transfers the transport has not reported yet
    std::unique_ptr<HttpTransport> transport_;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    std::chrono::milliseconds totalTimeout_ = kDefaultTotalTimeout;
};

}  // namespace gn
