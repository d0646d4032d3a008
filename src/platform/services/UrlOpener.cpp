/*
 * Decides whether a string may be opened as a web page, checking the scheme first, then the host,
 * then every byte.
 */
#include "platform/services/UrlOpener.h"

#include "platform/services/DesktopUrlOpener.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

namespace gn {
bool isWebUrl(const std::string& url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://"};
    const auto lowered = [&](std::size_t count) {
        std::string head = url.substr(0, count);
        std::transform(head.begin(), head.end(), head.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return head;
    };
    const bool knownScheme =
        std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](std::string_view scheme) {
            return url.size() > scheme.size() && lowered(scheme.size()) == scheme;
        });
    if (!knownScheme) return false;
    const std::size_t hostStart = url.find("//") + 2;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;  // no host
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace gn
