// The servant roulette: its popup, the choice of a roulette, the payment, and the show with its
// draw and its end. The payment and everything the draw changes in the store are written in
// one batch when the player says yes, so a game killed during the show has either paid for
// the servant it drew or paid nothing. The show (UnitBuy one second in, UnitBuyEnd 2.5 s
// later) then only shows what was stored; while it runs the shop's buttons and keys wait.
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"
#include "shop/ShopNodes.h"
#include "shop/ShopRoulettes.h"
#include "shop/ShopScene.h"
#include "shop/ShopServants.h"
#include "shop/ShopSounds.h"

#include <algorithm>
#include <array>
#include <string>

namespace gravenook {
namespace {

using S = ShopScene;

// chooseRoulette stores a row's kind and roulettePay finds the row again by that kind, so the
// numbering 1 to 3 is checked against the kinds when the code is built.
static_assert(rouletteRow(1)->kind == S::buyRoulette1 && rouletteRow(2)->kind == S::buyRoulette2 &&
              rouletteRow(3)->kind == S::buyRoulette3);

// Indexed by roulette - 1, so the order must follow the roulette numbers.
constexpr std::array<S::Shortage, kRouletteCount> kRouletteShortages{
    S::Shortage::Roulette1, S::Shortage::Roulette2, S::Shortage::Roulette3};

// The daily mission that counts roulette draws, on the first of the two daily sets.
constexpr int kDrawsDailyMission = 23;
// Compared with gi_Wday in storeDraw; on other values the mission is not counted.
constexpr int kDrawsDailySet = 1;

// The show's timeline, in seconds from the payment.
constexpr float kDrawDelay = 1.0f;
constexpr float kEndDelay = 2.5f;
constexpr const char* kShowAnimation = "Mv";

// The result's marks and gauge, in seconds.
constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.1f;
// The longest effect: 0.2 s in, 2.0 s held and 0.1 s out make 2.3 s, just inside kEndDelay.
constexpr float kRefundHold = 2.0f;
constexpr float kNewHold = 1.0f;
constexpr float kGaugeWait = 0.5f;
constexpr float kGaugeFill = 0.5f;
constexpr float kLevelFill = 0.8f;
constexpr float kLevelPause = 0.3f;
// Next to nothing, as the gauge is hidden while it runs back to zero.
constexpr float kLevelEmpty = 0.01f;
constexpr float kLvUpMarkWait = 0.5f;
constexpr float kLvUpMarkHold = 1.0f;
constexpr gn::Vec2 kResultPlace{570, 398};
constexpr float kIconGrow = 0.2f;
constexpr float kIconSettle = 0.1f;
constexpr float kIconOvershoot = 1.2f;

gn::Sequence* fadeInAndOut(float hold) {
    return gn::Sequence::create(gn::FadeIn::create(kFadeIn), gn::DelayTime::create(hold),
                                gn::FadeOut::create(kFadeOut));
}

}  // namespace

// Reads the ticket counts afresh each time the popup opens, so tickets won or spent since then are
// counted.
void ShopScene::openRoulettePopup() {
    playShopSound(ShopSound::Click);
    setShown(gp_roulettePopup, true);
    for (std::size_t k = 0; k < gi_ticket.size(); ++k) {
        gi_ticket[k] = LoadData("DB_Gotcha", static_cast<int>(k));
        const bool held = gi_ticket[k] > 0;
        // Without a ticket the label keeps its old number, which is not seen because the label is
        // hidden just below.
        if (held) setText(gp_ticketLabel[k], safeFormat("%d", {gi_ticket[k]}));
        setShown(gp_ticketBadge[k], held);
        setShown(gp_ticketLabel[k], held);
    }
}

// Checks that the player can pay and asks for the confirmation; nothing is charged here. On a
// shortage the popup stays open for another choice.
void ShopScene::chooseRoulette(int roulette) {
    const RouletteRow* row = rouletteRow(roulette);
    if (!row) return;
    // Carries the choice across the confirmation: roulettePay has no parameter and finds its row
    // by this value.
    gi_buyKind = row->kind;
    const int held = LoadData(std::string(row->currency), 0);
    const int tickets = LoadData("DB_Gotcha", row->ticketIndex);
    // One ticket is enough whatever the price, and the full price is enough without a ticket.
    if (held >= row->price || tickets >= 1) {
        playShopSound(ShopSound::Click);
        setShown(gp_buyConfirm, true);
        setShown(gp_roulettePopup, false);
        return;
    }
    shortageShake(kRouletteShortages[static_cast<std::size_t>(roulette - 1)]);
}

void ShopScene::closeRoulettePopup() {
    playShopSound(ShopSound::Close);
    setShown(gp_roulettePopup, false);
}

// Pays for the chosen roulette, stores the draw and starts the show. The order matters: storeDraw
// leaves its result in servantDraw, UnitBuy shows it a second later and UnitBuyEnd clears it.
void ShopScene::roulettePay() {
    const RouletteRow* row = rouletteOfKind(gi_buyKind);
    if (!row) return;
    const std::string currency(row->currency);
    const int held = LoadData(currency, 0);
    for (std::size_t k = 0; k < gi_ticket.size(); ++k)
        gi_ticket[k] = LoadData("DB_Gotcha", static_cast<int>(k));
    const int tickets = gi_ticket[static_cast<std::size_t>(row->ticketIndex)];
    // The funds may have changed since the choice: nothing is charged and no show starts.
    if (held < row->price && tickets < 1) return;

    // A ticket goes before the currency, even when the player could pay the price as well.
    const bool byTicket = tickets >= 1;
    // The charge is written before the draw. storeDraw may add a refund to the amount it loads,
    // and the charge is computed from amounts read earlier, so written last it would wipe out a
    // refund in the same currency or ticket.
    writeInOneBatch(gn::settings(), kServantBatchScreen, [&] {
        if (byTicket) {
            SaveData("DB_Gotcha", tickets - 1, row->ticketIndex);
        } else {
            SaveData(currency, held - row->price, 0);
        }
        storeDraw(*row);
    });
    gn::analytics().sendEvent(kServantAnalyticsCategory, std::string(row->action),
                              std::string(byTicket ? kTicketLabel : row->paidLabel), 1);

    // The result belongs to the servant tab whichever tab was open: UnitBuyEnd redraws the page
    // through subMenuChange, which goes by this field.
    gi_shopTab = kServantTab;
    gi_choice_SubMenu = 0;
    setShown(gp_entrySelect, false);
    setShown(gp_upgradeMenu, false);
    setShown(gp_equipMenu, false);
    setShown(gp_lvUpMenu, false);
    setShown(gp_unitHint, true);
    setShown(gp_unitDetail, false);
    // The show takes the place of the servant tab's content; UnitBuyEnd swaps the two back.
    setShown(gp_servantTab, false);
    setShown(gp_roulette, true);
    if (gp_roulette) gp_roulette->setAnimation(0, kShowAnimation, false);
    runAction(gn::Sequence::create(
        gn::DelayTime::create(kDrawDelay), gn::CallFunc::create([this] { UnitBuy(); }),
        gn::DelayTime::create(kEndDelay), gn::CallFunc::create([this] { UnitBuyEnd(); })));
    playShopSound(ShopSound::Roulette);
}

// Draws a servant and writes all its effects to the store, with no display. It has to run inside
// the caller's batch, or the charge and the servant could be stored apart.
void ShopScene::storeDraw(const RouletteRow& row) {
    addAchvNum(kRouletteDrawsCounter, 1);
    // The daily mission counts only on its own set's day and while its level is still below 1. It
    // is counted before the draw is known, so a refunded draw counts here too.
    if (gi_Wday == kDrawsDailySet && LoadData("ACHV_Lv", kDrawsDailyMission) < 1)
        SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", kDrawsDailyMission), 1), kDrawsDailyMission);

    ServantDraw draw{.roulette = row.roulette, .servant = drawRouletteServant(row)};
    const int servant = draw.servant;
    if (!isServantSlot(servant)) {
        gn::engineLog("ShopScene: roulette %d drew no servant", row.roulette);
        // Stored even without a servant, so that UnitBuy meets the same test and shows no result.
        servantDraw = draw;
        return;
    }
    int level = LoadData("DB_UnitLv", servant);
    int experience = saturatingAdd(LoadData("DB_UnitExp", servant), kDrawExperience);
    // Level 0 is a servant not yet held. The first draw gives level 1 and no experience, so the
    // experience added above is dropped.
    if (level < 1) {
        level = 1;
        experience = 0;
        draw.isNew = true;
        addAchvNum(kServantLevelsCounter, 1);
    }
    // At the top level experience has no use, so the draw pays the row's refund instead. A stored
    // level above the top is brought back to it.
    if (level >= kServantTopLevel) {
        level = kServantTopLevel;
        experience = 0;
        draw.refunded = true;
        addAchvNum(kRouletteDrawsCounter, -1);  // a refunded draw is not counted
        const std::string refunded(row.refund.name);
        SaveData(refunded, saturatingAdd(LoadData(refunded, row.refund.index), row.refund.amount),
                 row.refund.index);
    }
    // The state before a level-up is kept apart from the final one, because the gauge first shows
    // the gain at the old level.
    draw.drawnLevel = level;
    draw.drawnExperience = experience;
    const int need = expNeed(level);
    // At most one level per draw, with the rest carried over: if a level needs 10 and the servant
    // has 12, it rises by one and keeps 2. A rest that would fill the next level too waits for the
    // next draw.
    if (experience >= need && level < kServantTopLevel) {
        ++level;
        experience -= need;
        draw.levelledUp = true;
        addAchvNum(kServantLevelsCounter, 1);
    }
    draw.level = level;
    draw.experience = experience;
    // Written only when it is 0, so a value the servant already has is kept.
    if (LoadData("DB_UnitLife", servant) == 0) SaveData("DB_UnitLife", 1, servant);
    SaveData("DB_UnitLv", level, servant);
    SaveData("DB_UnitExp", experience, servant);
    servantDraw = draw;
}

// Shows the stored draw and grants nothing itself; the servant, level and refund were written by
// roulettePay. Without a servant it returns at once, and UnitBuyEnd still closes the show.
void ShopScene::UnitBuy() {
    const ServantDraw draw = servantDraw;
    const RouletteRow* row = rouletteRow(draw.roulette);
    const int servant = draw.servant;
    if (!row || !isServantSlot(servant)) return;

    // Turns to the drawn servant's page now, so that UnitBuyEnd opens the tab where the servant
    // stands.
    gi_SubMenu = servantPage(servant);
    // The caches still hold the values from before the payment, so they are read again from the
    // store for every servant slot.
    for (int s = kFirstServantSlot; s <= kLastServantSlot; ++s) {
        gi_unitLvCache[static_cast<std::size_t>(s - 1)] = LoadData("DB_UnitLv", s);
        gi_unitExpCache[static_cast<std::size_t>(s - 1)] = LoadData("DB_UnitExp", s);
    }
    setShown(gp_drawStar[static_cast<std::size_t>(servantClass(servant) - 1)], true);
    GameCenterAct(servantDrawnAchievement(servant), kUnlockAchievement);

    if (draw.refunded && gp_lvMaxLabel) {
        gp_lvMaxLabel->setString(shopText(row->refundTextSlot));
        gp_lvMaxLabel->runAction(fadeInAndOut(kRefundHold));
    }
    if (!draw.isNew) {
        setShown(gp_drawExpBar, true);
        setShown(gp_drawExpGauge, true);
        if (gp_drawExpGauge) {
            // The gauge starts where it stood before this draw. A refunded draw has
            // drawnExperience 0, so the subtraction goes below zero and the clamp keeps the start
            // within 0 to 100.
            const float before = expPercent(draw.drawnExperience - kDrawExperience, draw.drawnLevel);
            gp_drawExpGauge->setPercentage(std::clamp(before, 0.0f, 100.0f));
            gp_drawExpGauge->runAction(gn::Sequence::create(
                gn::DelayTime::create(kGaugeWait),
                gn::ProgressTo::create(kGaugeFill, expPercent(draw.drawnExperience, draw.drawnLevel))));
        }
    } else {
        setShown(gp_drawExpBar, false);
        setShown(gp_drawExpGauge, false);
        if (gp_newMark) gp_newMark->runAction(fadeInAndOut(kNewHold));
    }

    if (draw.levelledUp) {
        playShopSound(ShopSound::LevelUp);
        // Beside the fill above: the engine applies this one after it in every frame.
        if (gp_drawExpGauge) {
            // Fills to 100, pauses, empties and fills again to the rest at the new level: 0.8 +
            // 0.3 + 0.01 + 0.5 = 1.61 s. It is hidden while emptying, so the player does not see
            // it run backwards.
            gp_drawExpGauge->runAction(gn::Sequence::create(
                gn::ProgressTo::create(kLevelFill, 100.0f), gn::DelayTime::create(kLevelPause),
                gn::Hide::create(), gn::ProgressTo::create(kLevelEmpty, 0.0f), gn::Show::create(),
                gn::ProgressTo::create(kGaugeFill, expPercent(draw.experience, draw.level))));
        }
        if (gp_lvUpMark) {
            gp_lvUpMark->setPosition(kResultPlace);
            gp_lvUpMark->runAction(
                gn::Sequence::create(gn::DelayTime::create(kLvUpMarkWait), fadeInAndOut(kLvUpMarkHold)));
        }
        GameCenterAct(servantLevelsAchievement(servant), 1);
    }

    // The old icon is taken off its parent before the pointer is replaced, or it would stay on the
    // roulette under the new one.
    if (gp_drawIcon) gp_drawIcon->removeFromParent();
    gp_drawIcon = unitIconSet(nullptr, servant);
    if (gp_drawIcon && gp_roulette) {
        gp_drawIcon->setPosition({0, 0});
        gp_roulette->addChild(gp_drawIcon.get());
        // From nothing to 1.2 times its size in 0.2 s, then back to full size in 0.1 s.
        gp_drawIcon->setScale(0.0f);
        gp_drawIcon->runAction(gn::Sequence::create(gn::ScaleTo::create(kIconGrow, kIconOvershoot),
                                                    gn::ScaleTo::create(kIconSettle, 1.0f)));
    }
    GameCenterAct(gameServiceIds::achvRouletteUsed, kUnlockAchievement);
}

// Closes the show: clears the result and brings back the servant tab on the page UnitBuy chose.
// Without a drawn servant gi_SubMenu is unchanged, and the page open before is drawn.
void ShopScene::UnitBuyEnd() {
    if (gp_drawIcon) gp_drawIcon->removeFromParent();
    gp_drawIcon = nullptr;
    servantDraw = {};
    setShown(gp_servantTab, true);
    setShown(gp_roulette, false);
    setShown(gp_drawExpBar, false);
    for (const auto& star : gp_drawStar) setShown(star, false);
    gn::engineLog("gi_SubMenu = %d", gi_SubMenu);
    // Needs the gi_shopTab set by roulettePay and the page set by UnitBuy.
    subMenuChange();
    fontChange();
    for (const auto& dot : gp_pageDot) setShown(dot, true);
    // subMenuChange does not touch the dots, so the one for the new page is lit here, as turnPage
    // does.
    for (const auto& dot : gp_pageDotOn) setShown(dot, false);
    if (gi_SubMenu >= 1 && gi_SubMenu <= kMaxPages)
        setShown(gp_pageDotOn[static_cast<std::size_t>(gi_SubMenu - 1)], true);
}

}  // namespace gravenook
