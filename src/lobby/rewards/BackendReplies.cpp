// Every backend reply reaches the lobby that sent its request: the common steps (status log,
// no-connection text, connection failure, dump, parse), then one branch per tag. A reply is
// accepted only with an HTTP status of 2xx, a body that is a JSON object, and no "code" or one
// that is a whole number of at most 0; every other reply that parses is the backend's refusal,
// also one that carries no "code" (a wrong key, a malformed body). A reply without any body
// (a 204, a redirect without one, a reply cut after its status line) is a failed transfer.
#include "lobby/HelloWorld.h"
#include "lobby/rewards/Coupons.h"
#include "lobby/rewards/OnlineAccount.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/store/ProtectedStore.h"
#include "platform/store/SettingsStore.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

constexpr long kFirstAcceptedStatus = 200;
constexpr long kLastAcceptedStatus = 299;

struct Reply {
    const nlohmann::json& body;
    bool accepted;
    std::string_view address;  // the request's
    [[nodiscard]] std::string error() const { return gn::json::stringMember(body, "error"); }
};

// The backend's "code" of an error: a success carries none. A "code" that is not a whole number
// within the int range (a text, a fraction, a huge number) names no success either.
bool codeAccepts(const nlohmann::json& body) {
    if (!body.is_object()) return false;
    const auto found = body.find("code");
    if (found == body.end()) return true;
    if (!found->is_number_integer()) return false;
    // The reader keeps a positive whole number unsigned.
    if (found->is_number_unsigned()) return found->get<std::uint64_t>() == 0;
    const std::int64_t code = found->get<std::int64_t>();
    return code <= 0 && code >= std::numeric_limits<int>::min();
}

// A login or sign-up's session: the token to the protected store only, the record's id plain.
// An id that is not a plain one keeps no id, so no later request goes to a path without one.
void keepSession(HelloWorld& lobby, const nlohmann::json& body) {
    lobby.s_SessionToken = gn::json::stringMember(body, "sessionToken");
    lobby.s_ObjectId = gn::json::stringMember(body, "objectId");
    if (!isCouponObjectId(lobby.s_ObjectId)) {
        gn::engineLog("HelloWorld: the reply names no usable record id");
        lobby.s_ObjectId.clear();
    }
    if (!gn::protectedStore().put(kSessionName, lobby.s_SessionToken))
        gn::engineLog("HelloWorld: the session could not be kept on this device");
    gn::SettingsStore& settings = gn::settings();
    settings.setString(kObjectIdKey, lobby.s_ObjectId);
    flushSettings(settings, "HelloWorld");
}

// A refused account request shows the backend's text on the status line.
bool refusedAccountRequest(HelloWorld& lobby, const Reply& reply) {
    if (reply.accepted) return false;
    gn::engineLog("PasswordData-------------");
    lobby.setLoginState(reply.error());
    return true;
}

void onlineSaveReply(HelloWorld& lobby, const Reply& reply) {
    // A refused save changes nothing but the status line: the account stays as it was and the
    // next lobby entry of an active account sends a fresh record.
    if (!reply.accepted) {
        lobby.setLoginState(reply.error());
        return;
    }
    gn::SettingsStore& settings = gn::settings();
    settings.setBool(kLoginKey, true);
    flushSettings(settings, "HelloWorld");
    lobby.showAccountActive(kActiveAfterSaveFormat);
    gn::engineLog("1111111111111111111111111111111111");
}

void loginReply(HelloWorld& lobby, const Reply& reply) {
    gn::engineLog("LoginData");
    if (refusedAccountRequest(lobby, reply)) return;
    keepSession(lobby, reply.body);
    lobby.onlineRestore(reply.body);
}

void signUpReply(HelloWorld& lobby, const Reply& reply) {
    if (refusedAccountRequest(lobby, reply)) return;
    keepSession(lobby, reply.body);
    lobby.MembershipOK();
}

void passwordResetReply(HelloWorld& lobby, const Reply& reply) {
    gn::engineLog("PasswordData");
    if (refusedAccountRequest(lobby, reply)) return;
    lobby.setLoginState(lobby.gs_text[textSlot("Menu", 18)]);
}

// A found coupon is used, under the id that was looked up: the reply must name that object, so
// no reply can turn the use into a request for another path. One not found, or another object,
// is a coupon that is gone.
void couponLookUpReply(HelloWorld& lobby, const Reply& reply, BackendRequest lookUp) {
    const BackendRequestSpec& spec = backendRequestSpec(lookUp);
    gn::engineLog("%s", std::string(spec.tag).c_str());
    const CouponClass* coupon = couponClassOf(lookUp);
    const std::string objectId = gn::json::stringMember(reply.body, "objectId");
    std::string lookedUp("/");
    lookedUp += spec.path;
    lookedUp += objectId;
    const bool sameObject = isCouponObjectId(objectId) && reply.address.ends_with(lookedUp);
    if (!reply.accepted || coupon == nullptr || !sameObject) {
        lobby.answerCoupon(lobby.gs_text[textSlot("Menu", 27)]);
        return;
    }
    gn::engineLog("ObjectId = %s", objectId.c_str());
    lobby.sendCouponRequest(coupon->use, objectId);
}

// A used coupon pays its class's reward; the object is gone, so it cannot pay twice. A refused
// use shows the backend's text on the coupon line, without the panel.
void couponUseReply(HelloWorld& lobby, const Reply& reply, BackendRequest use) {
    gn::engineLog("%s", std::string(backendRequestSpec(use).tag).c_str());
    const CouponClass* coupon = couponClassOf(use);
    if (coupon == nullptr) return;
    if (!reply.accepted) {
        gn::engineLog("%s", std::string(coupon->useRefusedLog).c_str());
        lobby.gs_input.clear();
        std::string text = reply.error();
        cutToLimit(text, kShortTextLimitBytes);
        if (lobby.gp_couponLabel) lobby.gp_couponLabel->setString(text);
        return;
    }
    lobby.runRewardChain(coupon->reward);
}

template <BackendRequest lookUp>
void lookUpReply(HelloWorld& lobby, const Reply& reply) {
    couponLookUpReply(lobby, reply, lookUp);
}
template <BackendRequest use>
void useReply(HelloWorld& lobby, const Reply& reply) {
    couponUseReply(lobby, reply, use);
}

struct ReplyBranch {
    std::string_view tag;
    bool bodyHoldsSecrets;  // never dumped: it carries the session token
    void (*handle)(HelloWorld& lobby, const Reply& reply);
};

constexpr std::string_view tagOf(BackendRequest request) {
    return backendRequestSpec(request).tag;
}

constexpr std::array kReplyBranches{
    ReplyBranch{"SaveData", false, onlineSaveReply},
    ReplyBranch{"LoginData", true, loginReply},
    ReplyBranch{"MembershipData", true, signUpReply},
    ReplyBranch{"PasswordData", false, passwordResetReply},
    ReplyBranch{tagOf(BackendRequest::CouponLookUp), false, lookUpReply<BackendRequest::CouponLookUp>},
    ReplyBranch{tagOf(BackendRequest::CouponUse), false, useReply<BackendRequest::CouponUse>},
    ReplyBranch{tagOf(BackendRequest::Coupon2LookUp), false, lookUpReply<BackendRequest::Coupon2LookUp>},
    ReplyBranch{tagOf(BackendRequest::Coupon2Use), false, useReply<BackendRequest::Coupon2Use>},
};

const ReplyBranch* branchOf(std::string_view tag) {
    const auto found = std::find_if(kReplyBranches.begin(), kReplyBranches.end(),
                                    [tag](const ReplyBranch& branch) { return branch.tag == tag; });
    return found == kReplyBranches.end() ? nullptr : &*found;
}

void dumpBody(const std::vector<char>& body) {
    std::fputs("Http Test, dump data: ", stdout);
    if (!body.empty()) std::fwrite(body.data(), 1, body.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

void HelloWorld::onHttpRequestCompleted(gn::HttpClient* /*client*/, gn::HttpResponse* response) {
    if (response == nullptr) return;
    const gn::HttpRequest* request = response->httpRequest();
    const std::string tag = request != nullptr ? request->tag() : std::string();
    const long code = response->responseCode();
    char status[kShortTextLimitBytes + 1];
    std::snprintf(status, sizeof status, "HTTP Status Code: %ld, tag = %s", code, tag.c_str());
    gn::engineLog("status : %s", status);

    if (code == gn::HttpResponse::kNoStatus) setLoginState(std::string(kNoConnectionText));
    const std::vector<char>& bytes = response->responseData();
    if (!response->isSucceed() || bytes.empty()) {
        flashCouponLine(gs_text[textSlot("Menu", 21)]);
        return;
    }
    const ReplyBranch* branch = branchOf(tag);
    if (branch == nullptr || !branch->bodyHoldsSecrets) dumpBody(bytes);
    if (branch == nullptr) return;

    const nlohmann::json body = gn::json::parse(std::string_view(bytes.data(), bytes.size()));
    if (body.is_null()) return;
    const bool statusAccepted = code >= kFirstAcceptedStatus && code <= kLastAcceptedStatus;
    const std::string_view address =
        request != nullptr ? std::string_view(request->url()) : std::string_view();
    branch->handle(*this, Reply{body, statusAccepted && codeAccepts(body), address});
}

}  // namespace gravenook
