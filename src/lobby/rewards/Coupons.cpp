// The coupon popup's keyboard and the check of a typed code: against the offline codes, each
// paid once per save, then by its length against an online coupon map, whose object is looked
// up and used on the backend (the replies are in BackendReplies.cpp).
#include "lobby/rewards/Coupons.h"

#include "lobby/CouponKeys.h"
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/rewards/RewardPanel.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/resources/FileUtils.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <string>

namespace gravenook {
namespace {

constexpr int kCouponOpenTag = 77;
constexpr float kAnswerDelaySeconds = 0.1f;
constexpr float kAnswerShownSeconds = 1.5f;

// The text a key press leaves: a key's character appended while the text has room, the last
// character dropped by the backspace key, and the empty text for any other tag.
std::string typed(std::string text, int tag) {
    const std::optional<CouponKey> key = couponKey(tag);
    if (!key) return {};
    if (key->tag == kCouponBackspaceTag) {
        if (!text.empty()) text.pop_back();
    } else if (text.size() < kCouponTextLimit) {
        text += key->character;
    }
    return text;
}

}  // namespace

std::string mappedObjectId(const CouponClass& coupon, const std::string& code) {
    const nlohmann::json map =
        gn::json::parse(gn::FileUtils::shared().getStringFromFile(std::string(coupon.mapFile)));
    return gn::json::stringMember(gn::json::child(map, kCouponMapMember), code);
}

void HelloWorld::CuponCallback(int tag) {
    playClose();
    if (tag == kCouponOpenTag) {
        if (gp_couponPopup) gp_couponPopup->setVisible(true);
        gs_input.clear();
    } else {
        gs_input = typed(std::move(gs_input), tag);
    }
    if (gp_couponLabel) {
        gp_couponLabel->setVisible(true);
        gp_couponLabel->setString(gs_input);
    }
}

void HelloWorld::getCuponData() {
    const auto offline = std::ranges::find(kOfflineCoupons, std::string_view(gs_input), &OfflineCoupon::code);
    if (offline != kOfflineCoupons.end()) {
        if (LoadData(std::string(kCouponFlagKey), offline->flagIndex) > 0) {
            answerCoupon(gs_text[textSlot("Menu", 27)]);
            return;
        }
        // The code is spent together with its whole chain, in one batch.
        runRewardChain(offline->chain(),
                       [this, offline] { SaveData(std::string(kCouponFlagKey), 1, offline->flagIndex); });
        return;
    }

    const CouponClass* coupon = couponClassOfLength(gs_input.size());
    if (coupon == nullptr) {
        answerCoupon(gs_text[textSlot("Menu", 28)]);
        return;
    }
    gn::engineLog("%s", std::string(coupon->lengthLog).c_str());
    const std::string objectId = mappedObjectId(*coupon, gs_input);
    gn::engineLog("couponObject = %s", objectId.c_str());
    if (objectId.empty()) {
        answerCoupon(gs_text[textSlot("Menu", 28)]);
        return;
    }
    sendCouponRequest(coupon->lookUp, objectId);
}

void HelloWorld::answerCoupon(const std::string& text) {
    gs_input.clear();
    flashCouponLine(text);
}

void HelloWorld::flashCouponLine(const std::string& text) {
    if (gp_couponLabel) {
        gp_couponLabel->setString(text);
        gp_couponLabel->runAction(
            gn::Sequence::create(gn::DelayTime::create(kAnswerDelaySeconds), gn::Show::create(),
                                 gn::DelayTime::create(kAnswerShownSeconds), gn::Hide::create()));
    }
    if (gp_rewardPopup) {
        gp_rewardPopup->runAction(gn::Sequence::create(gn::FadeIn::create(kPanelFadeSeconds),
                                                       gn::DelayTime::create(kAnswerShownSeconds),
                                                       gn::FadeOut::create(kPanelFadeSeconds)));
    }
}

void HelloWorld::sendCouponRequest(BackendRequest request, const std::string& objectId) {
    // Only a plain id goes into the path; anything else is a coupon that is not there.
    if (!isCouponObjectId(objectId)) {
        gn::engineLog("couponObject refused");
        answerCoupon(gs_text[textSlot("Menu", 27)]);
        return;
    }
    sendBackendRequest(request, objectId);
}

void HelloWorld::getOnlineCuponData(const std::string& objectId) {
    sendCouponRequest(BackendRequest::CouponLookUp, objectId);
}

void HelloWorld::useOnlineCupon(const std::string& objectId) {
    sendCouponRequest(BackendRequest::CouponUse, objectId);
}

void HelloWorld::getOnlineCuponData2(const std::string& objectId) {
    sendCouponRequest(BackendRequest::Coupon2LookUp, objectId);
}

void HelloWorld::useOnlineCupon2(const std::string& objectId) {
    sendCouponRequest(BackendRequest::Coupon2Use, objectId);
}

}  // namespace gravenook
