// Every backend reply reaches the lobby that sent its request: the common steps (status log,
// no-connection text, connection failure, dump, parse), then one branch per tag. A reply is
// accepted only with an HTTP status of 2xx and no positive "code"; every other reply that
// parses is the backend's refusal, also one that carries no "code" (a wrong key, a malformed
// body).
#include "lobby/HelloWorld.h"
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
#include <cstdio>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

constexpr float kFlashFadeSeconds = 0.1f;
constexpr float kFlashShownSeconds = 1.5f;
constexpr float kLabelShowDelaySeconds = 0.1f;
constexpr long kFirstAcceptedStatus = 200;
constexpr long kLastAcceptedStatus = 299;

struct Reply {
    const nlohmann::json& body;
    bool accepted;
    [[nodiscard]] std::string error() const { return gn::json::stringMember(body, "error"); }
};

// The coupon popup's line shows `text` for a moment while the reward panel flashes empty.
void flashCouponLine(HelloWorld& lobby, const std::string& text) {
    if (lobby.gp_couponLabel) {
        lobby.gp_couponLabel->setString(text);
        lobby.gp_couponLabel->runAction(
            gn::Sequence::create(gn::DelayTime::create(kLabelShowDelaySeconds), gn::Show::create(),
                                 gn::DelayTime::create(kFlashShownSeconds), gn::Hide::create()));
    }
    if (lobby.gp_rewardPopup) {
        lobby.gp_rewardPopup->runAction(gn::Sequence::create(gn::FadeIn::create(kFlashFadeSeconds),
                                                             gn::DelayTime::create(kFlashShownSeconds),
                                                             gn::FadeOut::create(kFlashFadeSeconds)));
    }
}

// A login or sign-up's session: the token to the protected store only, the record's id plain.
void keepSession(HelloWorld& lobby, const nlohmann::json& body) {
    lobby.s_SessionToken = gn::json::stringMember(body, "sessionToken");
    lobby.s_ObjectId = gn::json::stringMember(body, "objectId");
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

struct ReplyBranch {
    std::string_view tag;
    bool bodyHoldsSecrets;  // never dumped: it carries the session token
    void (*handle)(HelloWorld& lobby, const Reply& reply);
};

// The coupons' four tags are handled with the coupons.
constexpr std::array kReplyBranches{
    ReplyBranch{"SaveData", false, onlineSaveReply},
    ReplyBranch{"LoginData", true, loginReply},
    ReplyBranch{"MembershipData", true, signUpReply},
    ReplyBranch{"PasswordData", false, passwordResetReply},
};

const ReplyBranch* branchOf(std::string_view tag) {
    const auto found = std::find_if(kReplyBranches.begin(), kReplyBranches.end(),
                                    [tag](const ReplyBranch& branch) { return branch.tag == tag; });
    return found == kReplyBranches.end() ? nullptr : &*found;
}

void dumpBody(const std::vector<char>& body) {
    std::fputs("Http Test, dump data: ", stdout);
    std::fwrite(body.data(), 1, body.size(), stdout);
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
    if (!response->isSucceed()) {
        flashCouponLine(*this, gs_text[textSlot("Menu", 21)]);
        return;
    }
    const ReplyBranch* branch = branchOf(tag);
    if (branch == nullptr || !branch->bodyHoldsSecrets) dumpBody(response->responseData());
    if (branch == nullptr) return;

    const std::vector<char>& bytes = response->responseData();
    const nlohmann::json body = gn::json::parse(std::string_view(bytes.data(), bytes.size()));
    if (body.is_null()) return;
    const bool statusAccepted = code >= kFirstAcceptedStatus && code <= kLastAcceptedStatus;
    branch->handle(*this, Reply{body, statusAccepted && gn::json::intMember(body, "code") <= 0});
}

}  // namespace gravenook
