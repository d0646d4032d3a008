/*
 * Keeps transfers and their callbacks in two lists that grow together, so one index names both.
 * Queued and hand-given answers both go through respond(), which calls each callback at most once.
 */
#include "support/fakes/ScriptedHttpTransport.h"

#include <algorithm>
#include <utility>

namespace gn {

HttpTransferResult ScriptedHttpTransport::reply(long status, std::string body) {
    HttpTransferResult result;
    result.statusCode = status;
    result.complete = true;
    result.body.assign(body.begin(), body.end());
    return result;
}

HttpTransferResult ScriptedHttpTransport::noConnection(std::string error) {
    HttpTransferResult result;
    result.error = std::move(error);
    return result;
}

void ScriptedHttpTransport::start(HttpTransfer transfer, Done done) {
    transfers_.push_back(std::move(transfer));
    done_.push_back(std::move(done));
    if (!queued_.empty()) {
        // The reply leaves the queue before the callback runs, so a transfer started inside that
        // callback takes the next one.
        HttpTransferResult result = std::move(queued_.front());
        queued_.pop_front();
        respond(done_.size() - 1, std::move(result));
    }
}

bool ScriptedHttpTransport::respond(std::size_t index, HttpTransferResult result) {
    if (index >= done_.size() || !done_[index]) return false;
    // The slot is emptied first: the callback may start transfers, which can move done_'s storage,
    // and a second answer to this index returns false.
    Done done = std::exchange(done_[index], nullptr);
    done(std::move(result));
    return true;
}

std::size_t ScriptedHttpTransport::waiting() const {
    return static_cast<std::size_t>(
        std::count_if(done_.begin(), done_.end(), [](const Done& d) { return bool(d); }));
}

}  // namespace gn
