// Gold for diamonds in the cash shop's lower row: a touch on an exchange chooses it when the
// diamonds cover it (or shakes it, with a smaller shake than the shortage shake), and "yes" pays
// the diamonds and credits the gold with its counters through the grants unit. "Yes" checks the
// choice and the diamonds again, so the diamonds never go below zero. The frame and the choice
// stay after an exchange, so the player can exchange again.
#include "grants/Rewards.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopGrants.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopSounds.h"

#include <cstddef>

namespace gravenook {
namespace {

// The exchange's own shake: three short moves that end where it started.
constexpr float kShakeStepSeconds = 0.05f;
constexpr gn::Vec2 kShakeMoves[]{{10, 0}, {-15, 0}, {5, 0}};

// The column of exchange `exchange` (1 to 5), or null.
const CashColumn* exchangeColumn(int exchange) {
    if (exchange < 1 || exchange > kCashColumnCount) return nullptr;
    return &kCashShopColumns[static_cast<std::size_t>(exchange - 1)];
}

}  // namespace

void ShopScene::chooseExchange(int number) {
    const CashColumn* exchange = exchangeColumn(number);
    if (!exchange) return;
    gn::Sprite* image = gp_soulPackage[static_cast<std::size_t>(number - 1)].get();
    playShopSound(ShopSound::Click);
    if (gp_packageFrame) {
        if (image) gp_packageFrame->setPosition(image->getPosition());
        gp_packageFrame->setVisible(true);
    }
    gi_cash = LoadData("DB_CASH", 0);
    if (gi_cash >= exchange->exchangeDiamonds) {
        gi_exchangeNum = number;
        setShown(gp_buyConfirm, true);
        return;
    }
    if (image) {
        image->runAction(gn::Sequence::create(gn::MoveBy::create(kShakeStepSeconds, kShakeMoves[0]),
                                              gn::MoveBy::create(kShakeStepSeconds, kShakeMoves[1]),
                                              gn::MoveBy::create(kShakeStepSeconds, kShakeMoves[2])));
    }
    playShopSound(ShopSound::Refused);
}

void ShopScene::exchangeBuy() {
    const CashColumn* exchange = exchangeColumn(gi_exchangeNum);
    if (!exchange) return;
    const int cash = LoadData("DB_CASH", 0);
    if (cash < exchange->exchangeDiamonds) return;

    playShopSound(ShopSound::Paid);
    const auto column = static_cast<std::size_t>(gi_exchangeNum - 1);
    hopInPlace(gp_soulPackage[column].get(), gv_soulPackagePlace[column]);
    // The gold into the purse, the diamonds out, then the gold's counters and their reports: the
    // cached gold achievement counter (stored at once) and the lifetime total.
    const Grants grants = shopGrants(*this, true);
    grants.inOneBatch([&] {
        grants.addSouls(exchange->exchangeGold, SoulCounting::PurseOnly);
        SaveData("DB_CASH", cash - exchange->exchangeDiamonds, 0);
        grants.addSouls(exchange->exchangeGold, SoulCounting::ClaimCountersOnly);
    });
    fontChange();
    GameCenterAct(gameServiceIds::achvExchange, kUnlockAchievement);
}

}  // namespace gravenook
