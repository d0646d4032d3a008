// The backend that the lobby's online account, cloud save and online coupons talk to: three
// plain settings (where it is, and the two keys every request carries), the rule for which base
// addresses are used, and the one way a backend request leaves the game. While no usable base
// address is set (the desktop's default) nothing leaves: each request completes on the next
// frame as a reply without an HTTP status, exactly as without a network.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gn {
class HttpRequest;
}

namespace gravenook {

// Plain settings keys.
inline constexpr std::string_view kBackendBaseKey = "backendBase";  // scheme and host; no default
inline constexpr std::string_view kBackendApplicationIdKey = "backendApplicationId";
inline constexpr std::string_view kBackendRestApiKeyKey = "backendRestApiKey";
// Every copy of the game holds these two: they name the game to the backend and are no secrets.
inline constexpr std::string_view kBackendApplicationIdDefault = "Tz3kLmWq8RbVn2XcYs7PdGh4JfKa9UeNo6SiEyBw";
inline constexpr std::string_view kBackendRestApiKeyDefault = "Rb5nHqZ2wXe7TcKu4VmYj9LsPa3DfGo8NiWk6ErQ";

struct BackendSettings {
    std::string base;  // as stored; empty while none is set
    std::string applicationId;
    std::string restApiKey;

    // The settings store's values, with the defaults for keys that are missing.
    [[nodiscard]] static BackendSettings fromStore();
    // The application id line and the REST API key line, with which every request's header
    // list begins.
    [[nodiscard]] std::vector<std::string> keyHeaderLines() const;
    // backendUrl() of this base.
    [[nodiscard]] std::string url(std::string_view path) const;
};

// Whether requests go to `base`: an https address of a host, with an optional port and nothing
// after it, or an http one whose host is a loopback address (127.0.0.0/8, localhost, [::1]),
// which the tests use. Trailing slashes are ignored.
[[nodiscard]] bool isUsableBackendBase(std::string_view base);

// The address of `path` on the backend: the base without trailing slashes, "/1/", the path.
// Empty when the base is not usable or the path holds a blank or a control byte.
[[nodiscard]] std::string backendUrl(std::string_view base, std::string_view path);

// Hands a request whose URL came from backendUrl() to the shared HTTP client. One whose URL is
// empty (no usable base) is not sent: it completes on the next frame with response code -1,
// and one log line names its tag (never its address, which may carry a password).
// Engine thread only.
void sendToBackend(gn::HttpRequest* request);

}  // namespace gravenook
