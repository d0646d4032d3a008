// A chosen servant's level bought for diamonds and its ability (life) level bought for gold.
// Each is a check that opens the confirmation or shakes, and a charge on "yes" that tests the
// funds again: what it takes and what it gives are stored in one batch.
#include "platform/actions/Actions.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopServants.h"
#include "shop/ShopSounds.h"

#include <string>

namespace gravenook {
namespace {

constexpr const char* kLevelUpAction = "LvUp";

// The level-up mark over the servant's column, and the card's hop where it stands.
constexpr float kCardX = 474;
constexpr float kCardStep = 192;
constexpr float kCardY = 329;
constexpr float kMarkY = 340;
constexpr float kMarkWait = 0.3f;
constexpr float kMarkFadeIn = 0.2f;
constexpr float kMarkHold = 0.5f;
constexpr float kMarkFadeOut = 0.1f;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 40;
constexpr float kSecondHopSeconds = 0.2f;
constexpr float kSecondHopHeight = 25;

}  // namespace

void ShopScene::lvUpCheck() {
    if (isShownNode(gp_roulettePopup.get()) || isShown(Popup::Confirmation)) return;
    playShopSound(ShopSound::Click);
    const int servant = servantOfEntry(gi_choice_SubMenu);
    const StarClassRow* starClass = starClassOf(servant);
    const int diamonds = LoadData("DB_CASH", 0);
    if (starClass && diamonds >= starClass->levelUpCost &&
        gi_unitLvCache[static_cast<std::size_t>(servant - 1)] < kServantTopLevel) {
        gi_buyKind = buyLvUp;
        setShown(gp_buyConfirm, true);
        return;
    }
    shortageShake(Shortage::LvUp);
}

void ShopScene::lvUpBuy() {
    const int servant = servantOfEntry(gi_choice_SubMenu);
    const StarClassRow* starClass = starClassOf(servant);
    if (!starClass) return;
    gn::analytics().sendEvent(kServantAnalyticsCategory, kLevelUpAction, starClass->levelUpLabel, 1);
    const int diamonds = LoadData("DB_CASH", 0) - starClass->levelUpCost;
    const int level = LoadData("DB_UnitLv", servant);
    // The diamonds went down since the check, or the servant is at the top already.
    if (diamonds < 0 || level >= kServantTopLevel) {
        setShown(gp_lvUpMenu, false);
        return;
    }
    const int experience = LoadData("DB_UnitExp", servant);
    writeInOneBatch(gn::settings(), kServantBatchScreen, [&] {
        SaveData("DB_CASH", diamonds, 0);
        addAchvNum(kServantLevelsCounter, 1);
        SaveData("DB_UnitLv", level + 1, servant);
        SaveData("DB_UnitExp", experience, servant);
    });

    const int column = servantColumn(servant);
    const float x = kCardX + kCardStep * static_cast<float>(column);
    if (const auto& gauge = gp_unitExpGauge[static_cast<std::size_t>(column)])
        gauge->setPercentage(expPercent(experience, level + 1));
    if (gp_lvUpMark) {
        gp_lvUpMark->setPosition({x, kMarkY});
        gp_lvUpMark->runAction(
            gn::Sequence::create(gn::DelayTime::create(kMarkWait), gn::FadeIn::create(kMarkFadeIn),
                                 gn::DelayTime::create(kMarkHold), gn::FadeOut::create(kMarkFadeOut)));
    }
    playShopSound(ShopSound::LevelUp);
    GameCenterAct(servantLevelsAchievement(servant), 1);
    if (const auto& card = gp_unitCard[static_cast<std::size_t>(servant - 1)]) {
        card->runAction(
            gn::Sequence::create(gn::JumpTo::create(kHopSeconds, {x, kCardY}, kHopHeight, 1),
                                 gn::JumpTo::create(kSecondHopSeconds, {x, kCardY}, kSecondHopHeight, 1)));
    }
    // Chosen again for the next level.
    setShown(gp_lvUpMenu, false);
    fontChange();
}

void ShopScene::lifeCheck() {
    playShopSound(ShopSound::Click);
    gi_buyKind = buyLife;
    const int servant = servantOfEntry(gi_choice_SubMenu);
    const int ability = isServantSlot(servant) ? LoadData("DB_UnitLife", servant) : 0;
    // A level of nothing has no price: it is never bought for free.
    if (ability >= kAbilityTopLevel || ability < 1) {
        shortageShake(Shortage::Life);
        return;
    }
    const int price = lifePrice(ability, servant);
    // Strictly more than the price, as the check has always asked.
    if (LoadData("DB_GOLD", 0) > price) {
        setShown(gp_buyConfirm, true);
        return;
    }
    shortageShake(Shortage::Life);
}

void ShopScene::lifeBuy() {
    const int servant = servantOfEntry(gi_choice_SubMenu);
    if (!isServantSlot(servant)) return;
    const int ability = LoadData("DB_UnitLife", servant);
    const int price = lifePrice(ability, servant);
    const int gold = LoadData("DB_GOLD", 0);
    if (gold < price || ability >= kAbilityTopLevel || ability < 1) return;
    writeInOneBatch(gn::settings(), kServantBatchScreen, [&] {
        SaveData("DB_GOLD", gold - price, 0);
        SaveData("DB_UnitLife", ability + 1, servant);
    });
    playShopSound(ShopSound::Upgraded);
}

}  // namespace gravenook
