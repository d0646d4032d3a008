/*
 * Percent-encodes text for a query and builds the login's query with it; only the values are
 * encoded, so a typed & or = cannot split them.
 */
#include "lobby/rewards/BackendRequests.h"

namespace gravenook {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kUserNameKey = "username=";
constexpr std::string_view kPasswordKey = "&password=";

}  // namespace

std::string encodeQueryText(std::string_view text) {
    std::string encoded;
    // The worst case is three characters for a byte, so the loop never reallocates.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned first, since a negative char would index outside kHexDigits below.
        const auto byte = static_cast<unsigned char>(c);
        if (isOrdinaryByte(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            // High half first: '@' is 0x40 and becomes %40.
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0x0f];
        }
    }
    return encoded;
}

std::string loginQuery(std::string_view email, std::string_view password) {
    std::string query(kUserNameKey);
    query += encodeQueryText(email);
    query += kPasswordKey;
    query += encodeQueryText(password);
    return query;
}

}  // namespace gravenook
