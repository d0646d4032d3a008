/*
 * Decides which backend addresses may be used, builds request URLs from them, and sends requests
 * or completes them offline. A base address passes from the settings through
 * isUsableBackendBase(), which takes it apart into scheme, host and port, and backendUrl() then
 * joins it with the path. An empty URL is the one sign of refusal: backendUrl() returns it, the
 * request carries it, and sendToBackend() acts on it without checking the base again. The parsing
 * helpers work on views into the caller's text and keep no state.
 */
#include "lobby/rewards/Backend.h"

#include "platform/base/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace gravenook {
namespace {

// Brings both slashes itself, so the base is stripped of its trailing ones and a path is given
// without a leading one.
constexpr std::string_view kApiVersionPath = "/1/";
constexpr std::string_view kApplicationIdHeader = "X-Parse-Application-Id: ";
constexpr std::string_view kRestApiKeyHeader = "X-Parse-REST-API-Key: ";
constexpr std::string_view kOfflineReason = "no backend address is set";

struct Scheme {
    std::string_view prefix;
    bool loopbackOnly;  // plain http is for a backend on this machine only
};
constexpr std::array kSchemes{Scheme{"https://", false}, Scheme{"http://", true}};

constexpr int kMaxPort = 65535;
constexpr std::string_view kLoopbackName = "localhost";
// Compared as text, so another spelling of the same IPv6 address does not count as loopback.
constexpr std::string_view kLoopbackIpv6 = "[::1]";
constexpr int kLoopbackIpv4FirstPart = 127;
constexpr std::size_t kIpv4Parts = 4;
constexpr int kMaxIpv4Part = 255;

// The sizes are compared first because std::equal reads as many bytes of `b` as `a` has. The bytes
// are taken as unsigned since std::tolower is undefined for negative values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view withoutTrailingSlashes(std::string_view base) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    return base;
}

// A whole decimal number of at most `maxDigits` digits, no sign.
std::optional<int> decimal(std::string_view digits, std::size_t maxDigits) {
    // The length limit also keeps the value far from overflowing an int.
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops without an error at the first byte that is no digit, so "80a" is refused
    // only because `end` is not the end of the text.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Five digits can still exceed the range, so 65536 is refused here, as is 0; "00080" passes as 80.
bool isPort(std::string_view digits) {
    const std::optional<int> port = decimal(digits, 5);
    return port && *port >= 1 && *port <= kMaxPort;
}

bool isNameByte(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.';
}
bool isIpv6Byte(unsigned char c) {
    return std::isxdigit(c) || c == ':' || c == '.';
}

// The host of "host[:port]" ("[v6 address]" kept in its brackets), or nothing when the port is
// not 1 to 65535 or the host holds a byte that no host name or address holds (which also
// refuses a path, a query, a user part and blanks).
std::optional<std::string_view> hostOf(std::string_view authority) {
    std::size_t hostEnd = 0;
    if (!authority.empty() && authority.front() == '[') {
        hostEnd = authority.find(']');
        // A bracket at index 1 means "[]", an address without content.
        if (hostEnd == std::string_view::npos || hostEnd < 2) return std::nullopt;
        const std::string_view address = authority.substr(1, hostEnd - 1);
        if (!std::all_of(address.begin(), address.end(), isIpv6Byte)) return std::nullopt;
        // Steps past the bracket so that it stays in the host: "[::1]:8080" has it at index 4,
        // which gives the host "[::1]" and leaves ":8080" as the rest.
        ++hostEnd;
    } else {
        // find() gives npos when there is no port, and min() turns that into the whole text.
        hostEnd = std::min(authority.find(':'), authority.size());
        if (hostEnd == 0) return std::nullopt;
        if (!std::all_of(authority.begin(), authority.begin() + hostEnd, isNameByte)) return std::nullopt;
    }
    const std::string_view rest = authority.substr(hostEnd);
    // Only nothing or a colon with a valid port may follow the host. A colon alone is refused, and
    // so is a port with a path behind it.
    if (!rest.empty() && (rest.front() != ':' || !isPort(rest.substr(1)))) return std::nullopt;
    return authority.substr(0, hostEnd);
}

// 127.x.y.z written as four decimal parts of 0 to 255.
bool isLoopbackIpv4(std::string_view host) {
    std::array<int, kIpv4Parts> parts{};
    for (std::size_t i = 0; i < kIpv4Parts; ++i) {
        const std::size_t dot = host.find('.');
        const bool last = i + 1 == kIpv4Parts;
        // The first three parts need a dot after them and the fourth must not have one, which
        // refuses both "127.0.0" and "127.0.0.1.2".
        if (last != (dot == std::string_view::npos)) return false;
        const std::optional<int> part = decimal(host.substr(0, dot), 3);
        if (!part || *part > kMaxIpv4Part) return false;
        parts[i] = *part;
        host = last ? std::string_view{} : host.substr(dot + 1);
    }
    // Reached only after four parts were read, so a host name that merely begins with "127." is
    // not taken for loopback.
    return parts[0] == kLoopbackIpv4FirstPart;
}

bool isLoopbackHost(std::string_view host) {
    return equalsIgnoringCase(host, kLoopbackName) || host == kLoopbackIpv6 || isLoopbackIpv4(host);
}

}  // namespace

// A snapshot: later changes to the store do not reach a BackendSettings already made.
BackendSettings BackendSettings::fromStore() {
    gn::SettingsStore& store = gn::settings();
    return BackendSettings{store.getString(kBackendBaseKey),
                           store.getString(kBackendApplicationIdKey, kBackendApplicationIdDefault),
                           store.getString(kBackendRestApiKeyKey, kBackendRestApiKeyDefault)};
}

std::vector<std::string> BackendSettings::keyHeaderLines() const {
    return {std::string(kApplicationIdHeader) + applicationId, std::string(kRestApiKeyHeader) + restApiKey};
}

std::string BackendSettings::url(std::string_view path) const {
    return backendUrl(base, path);
}

bool isUsableBackendBase(std::string_view base) {
    base = withoutTrailingSlashes(base);
    for (const Scheme& scheme : kSchemes) {
        if (base.size() < scheme.prefix.size() ||
            !equalsIgnoringCase(base.substr(0, scheme.prefix.size()), scheme.prefix))
            continue;
        const std::optional<std::string_view> host = hostOf(base.substr(scheme.prefix.size()));
        // The first matching scheme settles the answer, since no base can begin with both
        // prefixes.
        return host && (!scheme.loopbackOnly || isLoopbackHost(*host));
    }
    return false;
}

std::string backendUrl(std::string_view base, std::string_view path) {
    if (!isUsableBackendBase(base)) return {};
    std::string url(withoutTrailingSlashes(base));
    url += kApiVersionPath;
    url += path;
    // The base was checked above but the path was not, so the finished URL is tested as a whole.
    return gn::isWebUrl(url) ? url : std::string();
}

void sendToBackend(gn::HttpRequest* request) {
    if (request == nullptr) return;
    if (!request->url().empty()) {
        gn::HttpClient::shared().send(request);
        return;
    }
    // The setting's name is a string_view, so its length is passed along instead of relying on a
    // closing zero.
    gn::engineLog("Backend: no usable backend address is set (\"%.*s\"); \"%s\" completes offline",
                  static_cast<int>(kBackendBaseKey.size()), kBackendBaseKey.data(), request->tag().c_str());
    gn::HttpClient::shared().completeOffline(request, std::string(kOfflineReason));
}

}  // namespace gravenook
