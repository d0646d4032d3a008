// The outcome of one HTTP request, handed to its completion.
#pragma once

#include "platform/base/Ref.h"
#include "platform/net/HttpRequest.h"

#include <string>
#include <vector>

namespace gn {

class HttpResponse : public Ref {
public:
    // The status code reported when no HTTP status was received (no connection, timeout
    // before the status line).
    static constexpr long kNoStatus = -1;

    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* httpRequest() const { return request_.get(); }

    // False when no HTTP status was received, and also when the transfer broke off after
    // the status (the body would be cut short). An HTTP error status such as 404 with a
    // complete body counts as succeeded: the backend's error reply is in the body.
    bool isSucceed() const { return succeeded_; }
    long responseCode() const { return responseCode_; }
    // The body bytes exactly as received; no terminator is added. Empty for a reply refused
    // as too large.
    const std::vector<char>& responseData() const { return body_; }
    std::string responseText() const { return std::string(body_.begin(), body_.end()); }
    // Why the transfer failed; empty when it completed.
    const std::string& errorBuffer() const { return error_; }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { responseCode_ = code; }
    void setResponseData(std::vector<char> body) { body_ = std::move(body); }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }

private:
    RefPtr<HttpRequest> request_;
    bool succeeded_ = false;
    long responseCode_ = kNoStatus;
    std::vector<char> body_;
    std::string error_;
};

}  // namespace gn
