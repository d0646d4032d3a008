#include "platform/net/HttpClient.h"

#include "platform/base/TaskQueue.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace gn {

struct HttpClient::Pending {
    HttpClient* owner = nullptr;
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, RefPtr<HttpRequest>> requests;

    void finish(std::uint64_t id, HttpTransferResult result) {
        auto found = requests.find(id);
        if (found == requests.end()) return;
        RefPtr<HttpRequest> request = std::move(found->second);
        requests.erase(found);

        RefPtr<HttpResponse> response(new HttpResponse(request.get()));
        response->release();  // the RefPtr now holds the only reference
        const bool gotStatus = result.statusCode > 0;
        response->setResponseCode(gotStatus ? result.statusCode : HttpResponse::kNoStatus);
        response->setSucceed(gotStatus && result.complete);
        response->setResponseData(std::move(result.body));
        response->setErrorBuffer(std::move(result.error));
        request->complete(owner, response.get());
    }
};

// The transfers started and not yet reported, shared with the transport's reports, which may
// come from its worker thread.
struct HttpClient::Flight {
    std::mutex mutex;
    std::condition_variable reported;
    std::size_t transfers = 0;
    std::chrono::steady_clock::time_point lastDeadline{};  // the latest a transfer in flight may take
};

namespace {

// Past a transfer's own timeout, the time its report may take to come back.
constexpr std::chrono::seconds kReportSlack{1};

std::atomic<HttpClient*> sharedClient{nullptr};

// A header line with a line break would smuggle extra headers (or a body) into the request;
// such a line is dropped rather than sent.
bool isSafeHeaderLine(const std::string& line) {
    return line.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

HttpClient& HttpClient::shared() {
    // The completion queue must outlive the client, whose worker may still post to it while
    // the process exits: making it first makes it destroyed last.
    asyncCompletions();
    static HttpClient client(std::make_unique<CurlTransport>());
    sharedClient.store(&client);
    return client;
}

HttpClient* HttpClient::sharedIfMade() {
    return sharedClient.load();
}

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport)
    : pending_(std::make_shared<Pending>()),
      flight_(std::make_shared<Flight>()),
      transport_(std::move(transport)) {
    pending_->owner = this;
}

HttpClient::~HttpClient() {
    // The transport first: once it is gone no worker can report a transfer any more.
    transport_.reset();
    pending_->owner = nullptr;
}

void HttpClient::send(HttpRequest* request) {
    if (request == nullptr || !transport_) return;
    const std::uint64_t id = track(request);

    HttpTransfer transfer;
    transfer.type = request->requestType();
    transfer.url = request->url();
    for (const std::string& line : request->headers()) {
        if (isSafeHeaderLine(line)) transfer.headers.push_back(line);
    }
    transfer.body = request->requestData();
    transfer.connectTimeout = connectTimeout_;
    transfer.totalTimeout = totalTimeout_;

    {
        std::lock_guard lock(flight_->mutex);
        ++flight_->transfers;
        flight_->lastDeadline =
            std::max(flight_->lastDeadline, std::chrono::steady_clock::now() + totalTimeout_ + kReportSlack);
    }
    // The transport may report from its worker thread: the report only posts the completion.
    std::weak_ptr<Pending> pending = pending_;
    transport_->start(std::move(transfer), [pending, id, flight = flight_](HttpTransferResult result) {
        postCompletion(pending, id, std::move(result));
        std::lock_guard lock(flight->mutex);
        if (--flight->transfers == 0) flight->lastDeadline = {};
        flight->reported.notify_all();
    });
}

void HttpClient::completeOffline(HttpRequest* request, std::string reason) {
    if (request == nullptr) return;
    HttpTransferResult result;  // no status, not complete
    result.error = std::move(reason);
    postCompletion(pending_, track(request), std::move(result));
}

std::uint64_t HttpClient::track(HttpRequest* request) {
    const std::uint64_t id = pending_->nextId++;
    pending_->requests.emplace(id, RefPtr<HttpRequest>(request));
    return id;
}

void HttpClient::postCompletion(std::weak_ptr<Pending> pending, std::uint64_t id, HttpTransferResult result) {
    asyncCompletions().post([pending, id, result = std::move(result)]() mutable {
        if (auto state = pending.lock()) state->finish(id, std::move(result));
    });
}

std::size_t HttpClient::pendingCount() const {
    return pending_->requests.size();
}

bool HttpClient::waitForReplies() {
    std::unique_lock lock(flight_->mutex);
    return flight_->reported.wait_until(lock, flight_->lastDeadline,
                                        [this] { return flight_->transfers == 0; });
}

std::unique_ptr<HttpTransport> HttpClient::replaceTransport(std::unique_ptr<HttpTransport> transport) {
    std::unique_ptr<HttpTransport> previous = std::exchange(transport_, std::move(transport));
    // Reports still queued for the old transfers must not reach the new state.
    flight_ = std::make_shared<Flight>();  // the old transfers are never reported
    auto fresh = std::make_shared<Pending>();
    fresh->owner = this;
    fresh->nextId = pending_->nextId;
    pending_ = std::move(fresh);
    return previous;
}

}  // namespace gn
