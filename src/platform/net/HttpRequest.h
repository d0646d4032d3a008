// One HTTP request as the game builds it: method, URL, header lines, body, a tag the reply
// handler tells replies apart by, and the completion to run on the engine thread.
//
// The request retains the completion's target until the completion has run, so a reply that
// arrives after its screen has left still reaches a valid (off-screen) object.
#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gn {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post, Put, Delete };
    using Completion = std::function<void(HttpClient* client, HttpResponse* response)>;

    // A new request with one reference owned by the caller, who releases it after send().
    HttpRequest() = default;
    // The engine's factory shape: the new request is autoreleased.
    static HttpRequest* create();

    void setRequestType(Type type) { type_ = type; }
    Type requestType() const { return type_; }

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }

    // Each line is one header, "Name: value".
    void setHeaders(std::vector<std::string> lines) { headers_ = std::move(lines); }
    const std::vector<std::string>& headers() const { return headers_; }

    // Copies `length` bytes; sent with POST and PUT.
    void setRequestData(const char* data, std::size_t length);
    const std::vector<char>& requestData() const { return body_; }

    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& tag() const { return tag_; }

    // Binds the completion to `target`, which stays retained until the completion has run
    // (or the request dies without having been sent). A null target is allowed.
    void setResponseCallback(Ref* target, Completion completion);
    Ref* target() const { return target_.get(); }
    bool hasCompletion() const { return static_cast<bool>(completion_); }

    // Runs the completion once and lets go of it and of the target. Engine thread only.
    void complete(HttpClient* client, HttpResponse* response);

private:
    Type type_ = Type::Get;
    std::string url_;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    std::string tag_;
    RefPtr<Ref> target_;     // kept alive for the completion
    Completion completion_;  // empty once it has run
};

}  // namespace gn
