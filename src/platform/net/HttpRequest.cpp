#include "platform/net/HttpRequest.h"

#include <utility>

namespace gn {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setRequestData(const char* data, std::size_t length) {
    if (data == nullptr || length == 0) {
        body_.clear();
        return;
    }
    body_.assign(data, data + length);
}

void HttpRequest::setResponseCallback(Ref* target, Completion completion) {
    target_.reset(target);
    completion_ = std::move(completion);
}

void HttpRequest::complete(HttpClient* client, HttpResponse* response) {
    // Moved out first: the completion may drop the last outside reference to this request or
    // re-arm it, and the target must outlive the call.
    Completion completion = std::exchange(completion_, nullptr);
    RefPtr<Ref> target = std::exchange(target_, nullptr);
    if (completion) completion(client, response);
}

}  // namespace gn
