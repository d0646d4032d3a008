// The eight requests the lobby sends to the backend, as data: method, path, the request's own
// header lines after the two key lines, whether a body goes with it, its tag, and whether its
// address may be logged. One sender (HelloWorld::sendBackendRequest) does the rest for all.
#pragma once

#include "platform/net/HttpRequest.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {

enum class BackendRequest {
    PasswordReset,
    SignUp,
    OnlineSave,
    Login,
    CouponLookUp,
    CouponUse,
    Coupon2LookUp,
    Coupon2Use,
};

// A header line of a request's own, after the application id and REST API key lines.
enum class BackendHeader { None, RevocableSession, ContentType, SessionToken };

struct BackendRequestSpec {
    BackendRequest request;
    gn::HttpRequest::Type method;
    std::string_view path;  // after "/1/"; the caller's part (object id, query) follows
    std::array<BackendHeader, 2> headers;
    std::string_view tag;
    bool addressLogged;  // the login's address carries the password and never is
};

inline constexpr std::string_view kRevocableSessionLine = "X-Parse-Revocable-Session: 1";
inline constexpr std::string_view kJsonContentLine = "Content-Type: application/json";
inline constexpr std::string_view kSessionTokenHeader = "X-Parse-Session-Token: ";

// clang-format off
inline constexpr std::array kBackendRequests{
    BackendRequestSpec{BackendRequest::PasswordReset, gn::HttpRequest::Type::Post, "requestPasswordReset",
                       {BackendHeader::ContentType, BackendHeader::None}, "PasswordData", true},
    BackendRequestSpec{BackendRequest::SignUp, gn::HttpRequest::Type::Post, "users",
                       {BackendHeader::RevocableSession, BackendHeader::ContentType}, "MembershipData", true},
    BackendRequestSpec{BackendRequest::OnlineSave, gn::HttpRequest::Type::Put, "users/",
                       {BackendHeader::SessionToken, BackendHeader::ContentType}, "SaveData", true},
    BackendRequestSpec{BackendRequest::Login, gn::HttpRequest::Type::Get, "login?",
                       {BackendHeader::None, BackendHeader::None}, "LoginData", false},
    BackendRequestSpec{BackendRequest::CouponLookUp, gn::HttpRequest::Type::Get, "classes/coupon/",
                       {BackendHeader::None, BackendHeader::None}, "OnlineCuponData", true},
    BackendRequestSpec{BackendRequest::CouponUse, gn::HttpRequest::Type::Delete, "classes/coupon/",
                       {BackendHeader::None, BackendHeader::None}, "useOnlineCupon", true},
    BackendRequestSpec{BackendRequest::Coupon2LookUp, gn::HttpRequest::Type::Get, "classes/coupon2/",
                       {BackendHeader::None, BackendHeader::None}, "OnlineCuponData2", true},
    BackendRequestSpec{BackendRequest::Coupon2Use, gn::HttpRequest::Type::Delete, "classes/coupon2/",
                       {BackendHeader::None, BackendHeader::None}, "useOnlineCupon2", true},
};
// clang-format on

[[nodiscard]] constexpr const BackendRequestSpec& backendRequestSpec(BackendRequest request) {
    return kBackendRequests[static_cast<std::size_t>(request)];
}

// POST and PUT carry the body; GET and DELETE carry none and no content type.
[[nodiscard]] constexpr bool carriesBody(gn::HttpRequest::Type method) {
    return method == gn::HttpRequest::Type::Post || method == gn::HttpRequest::Type::Put;
}

// Letters and digits of ASCII pass a query unchanged; every other byte is encoded.
[[nodiscard]] constexpr bool isOrdinaryByte(unsigned char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// The query form of `text`, byte by byte: letters and digits as they are, a blank as "+", every
// other byte (each byte of a UTF-8 character too) as "%" and two lower-case hex digits.
[[nodiscard]] std::string encodeQueryText(std::string_view text);

// The login's path and query after "/1/": the encoded e-mail and password.
[[nodiscard]] std::string loginQuery(std::string_view email, std::string_view password);

}  // namespace gravenook
