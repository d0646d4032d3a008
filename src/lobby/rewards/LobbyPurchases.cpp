// The lobby's purchases on screen: a code from the purchase mailbox is paid through the lobby's
// grants (grants/Grants.h) with a single reward on the panel (the event pack shows its stamp
// instead); the event pack's offer pays its chain's whole content at once and then plays the
// chain on the panel as display only. Every grant is one batch of the store, so a kill leaves a
// purchase whole or not paid at all, and the pack is paid once, whichever of its reports comes
// first.
#include "grants/PurchaseGrants.h"
#include "lobby/HelloWorld.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/PlatformEntryPoints.h"

#include <cstddef>

namespace gravenook {
namespace {

constexpr std::size_t kSpecialSetEntry = 1;  // entry 2 of the event card
constexpr float kSpecialSetStampDelaySeconds = 6.0f;

}  // namespace

void HelloWorld::grantPendingPurchase() {
    gn::SettingsStore& store = gn::settings();
    int code = 0;
    grants().inOneBatch([&] {
        code = store.takeInt(kPurchaseMailboxKey);
        grantPurchaseCode(code);
    });
    gn::engineLog("GET = %d", code);
}

void HelloWorld::grantPurchaseCode(int code) {
    const PaidCode paid = grants().payPurchaseCode(code, "lobby start");
    if (paid.code == 0) return;
    if (paid.code == kSpecialSetCode) {
        gn::audio().playEffect("IE10.wav");
        if (gp_eventStamp[kSpecialSetEntry]) gp_eventStamp[kSpecialSetEntry]->setVisible(true);
        if (gp_eventButton[kSpecialSetEntry]) gp_eventButton[kSpecialSetEntry]->setVisible(false);
    } else {
        gn::audio().playEffect("IE14.wav");
        showSingleReward(gp_rewardCash.get(), paid.diamonds);
    }
}

bool HelloWorld::grantSpecialSet(const char* report, std::span<const RewardGrant> chain) {
    if (!grants().paySpecialSet(report, chain)) return false;
    runAction(
        gn::Sequence::create(gn::DelayTime::create(kSpecialSetStampDelaySeconds),
                             gn::CallFunc::create([this] { eventStampCallback(kSpecialSetEntry + 1); })));
    if (gp_eventButton[kSpecialSetEntry]) gp_eventButton[kSpecialSetEntry]->setVisible(false);
    showRewardChain(chain);
    return true;
}

}  // namespace gravenook
