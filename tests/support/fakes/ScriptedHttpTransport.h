// A transport for unit tests: it keeps every transfer it is given and answers only when the
// test says so (or at once, from a queue of scripted replies), on the calling thread.
#pragma once

#include "platform/net/HttpTransport.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace gn {

class ScriptedHttpTransport final : public HttpTransport {
public:
    static HttpTransferResult reply(long status, std::string body);
    static HttpTransferResult noConnection(std::string error = "connection refused");

    void start(HttpTransfer transfer, Done done) override;

    // The next transfers started are answered at once with these, in order.
    void queueReply(HttpTransferResult result) { queued_.push_back(std::move(result)); }
    // Answers the transfer started `index`-th (from 0). False when it is unknown or already answered.
    bool respond(std::size_t index, HttpTransferResult result);

    const std::vector<HttpTransfer>& transfers() const { return transfers_; }
    // Transfers started and not answered yet.
    std::size_t waiting() const;

private:
    std::vector<HttpTransfer> transfers_;
    std::vector<Done> done_;  // by index; empty once answered
    std::deque<HttpTransferResult> queued_;
};

}  // namespace gn
