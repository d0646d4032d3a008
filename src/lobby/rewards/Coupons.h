// The coupons as data: the twenty offline codes, each used once per save, and the two classes of
// online coupons, which a map file turns from a typed code into a backend object that is used
// once in all. getCuponData (Coupons.cpp) checks a typed code against them; the backend's replies
// (BackendReplies.cpp) pay the online ones.
#pragma once

#include "grants/Rewards.h"
#include "lobby/rewards/BackendRequests.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace gravenook {

// The typed text never grows past this many characters.
inline constexpr std::size_t kCouponTextLimit = 99;

inline constexpr std::string_view kCouponFlagKey = "DB_CP";

struct OfflineCoupon {
    int row;
    // The build's code text. These are stand-ins of the real codes' shape (upper-case letters,
    // twelve characters but one of eleven, two with digits and one of those with a symbol): the
    // real ones are configuration of a release build.
    std::string_view code;
    int flagIndex;  // its used flag, "DB_CP" at this index
    std::array<RewardGrant, 3> grants;
    std::size_t grantCount;
    [[nodiscard]] std::span<const RewardGrant> chain() const { return {grants.data(), grantCount}; }
};

// Compared in this order, exactly (case and length).
// clang-format off
inline constexpr std::array<OfflineCoupon, 20> kOfflineCoupons{{
    {1, "STANDINCODEA", 1, {{{"DB_CASH", 20}, {"DB_Gotcha", 5}}}, 2},
    {2, "STANDINCODEB", 3, {{{"DB_SOUL", 5000}}}, 1},
    {3, "STANDINCODEC", 4, {{{"DB_SOUL", 10000}}}, 1},
    {4, "STANDINCODED", 5, {{{"DB_SOUL", 20000}}}, 1},
    {5, "STANDINCODEE", 6, {{{"DB_SOUL", 30000}}}, 1},
    {6, "STANDINCODEF", 7, {{{"DB_CASH", 3}}}, 1},
    {7, "STANDINCODEG", 8, {{{"DB_Gotcha", 3}}}, 1},
    {8, "STANDINCODEH", 9, {{{"DB_Gotcha", 4}}}, 1},
    {9, "STANDINCODEI", 10, {{{"DB_Gotcha", 5}}}, 1},
    {10, "STANDINCODEJ", 11, {{{"DB_Gotcha", 6}}}, 1},
    {11, "STANDINCODEK", 12, {{{"DB_CASH", 5}}}, 1},
    {12, "STANDIN2016L", 13, {{{"DB_Key", 10}}}, 1},
    {13, "STANDINCODEM", 14, {{{"DB_Key", 20}}}, 1},
    {14, "STANDINCODN", 15, {{{"DB_Key", 30}}}, 1},
    {15, "STANDINCODEO", 16, {{{"DB_Key", 50}}}, 1},
    {16, "STANDINCODEP", 18, {{{"DB_Gotcha2", 2}}}, 1},
    {17, "STANDINCODEQ", 19, {{{"DB_Gotcha2", 3}}}, 1},
    {18, "STANDINCODER", 20, {{{"DB_Gotcha2", 4}}}, 1},
    {19, "STANDINCODES", 21, {{{"DB_Gotcha2", 5}}}, 1},
    {20, "STAND-IN2016", 23, {{{"DB_Veronica", 1}, {"DB_CASH", 30}, {"DB_Key", 80}}}, 3},
}};
// clang-format on

// An online coupon class: the length of its codes, the map file that names their objects, and
// the backend requests and reward of its objects.
struct CouponClass {
    std::size_t codeLength;
    std::string_view lengthLog;
    std::string_view mapFile;
    BackendRequest lookUp;
    BackendRequest use;
    std::string_view useRefusedLog;
    std::array<RewardGrant, 4> reward;
};

// clang-format off
inline constexpr std::array kCouponClasses{
    CouponClass{8, "88888", "translationGN_cpon.json", BackendRequest::CouponLookUp, BackendRequest::CouponUse,
                "useOnlineCupon-------------",
                {{{"DB_CASH", 10}, {"DB_SOUL", 50000}, {"DB_Gotcha2", 3}, {"DB_Key", 10}}}},
    CouponClass{6, "666666", "translationGN_cpon2.json", BackendRequest::Coupon2LookUp, BackendRequest::Coupon2Use,
                "useOnlineCupon2-------------",
                {{{"DB_CASH", 10}, {"DB_SOUL", 50000}, {"DB_Gotcha2", 3}, {"DB_Key", 30}}}},
};
// clang-format on

inline constexpr std::string_view kCouponMapMember = "COUPON";

// The object id that the class's map file (found through the resource search order) gives the
// code; empty when the file is missing or broken, or has no entry for the code or one that is
// not a text.
[[nodiscard]] std::string mappedObjectId(const CouponClass& coupon, const std::string& code);

// The class whose codes have this length, or null.
[[nodiscard]] constexpr const CouponClass* couponClassOfLength(std::size_t length) {
    for (const CouponClass& coupon : kCouponClasses) {
        if (coupon.codeLength == length) return &coupon;
    }
    return nullptr;
}

// The class a look-up or a use request belongs to, or null.
[[nodiscard]] constexpr const CouponClass* couponClassOf(BackendRequest request) {
    for (const CouponClass& coupon : kCouponClasses) {
        if (coupon.lookUp == request || coupon.use == request) return &coupon;
    }
    return nullptr;
}

// The longest object id a coupon request carries; the backend's own are ten characters.
inline constexpr std::size_t kCouponObjectIdLimit = 32;

// An object id that may go into a request's path: letters and digits only, 1 to 32 of them, so
// nothing from a map file or a reply can reach another path or class.
[[nodiscard]] constexpr bool isCouponObjectId(std::string_view id) {
    if (id.empty() || id.size() > kCouponObjectIdLimit) return false;
    for (const char c : id) {
        if (!isOrdinaryByte(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace gravenook
