// What moves bytes for the HTTP client. The client hands a transport plain copies of its
// requests, so a transport may work on any thread without touching reference-counted objects.
#pragma once

#include "platform/net/HttpRequest.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace gn {

struct HttpTransfer {
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::vector<char> body;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
};

struct HttpTransferResult {
    long statusCode = -1;    // -1: no HTTP status was received
    bool complete = false;   // the whole reply arrived
    std::vector<char> body;  // none at all for a reply refused as too large
    std::string error;       // empty when complete
};

class HttpTransport {
public:
    using Done = std::function<void(HttpTransferResult result)>;

    virtual ~HttpTransport() = default;
    // Starts one transfer. `done` is called exactly once, from any thread, when it ends;
    // transfers still running when the transport is destroyed end without calling it.
    virtual void start(HttpTransfer transfer, Done done) = 0;
};

}  // namespace gn
