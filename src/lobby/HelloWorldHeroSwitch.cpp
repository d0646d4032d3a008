// Switching the shown hero to the next one (the old hero slides out to the left while the new
// one slides in, their names cross-fade and the info panel follows), and unlocking the shown
// hero for diamonds once the player has confirmed.
#include "data/HeroStats.h"
#include "grants/Rewards.h"
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SafeFormat.h"

#include <array>

namespace gravenook {
namespace {

constexpr float kNameFadeSeconds = 0.3f;
constexpr float kSwitchDelaySeconds = 0.3f;
constexpr float kHeroOutSeconds = 0.3f;
constexpr float kHeroInSeconds = 0.4f;
constexpr float kPanelReopenPauseSeconds = 0.1f;
constexpr gn::Color4B kAffordable{255, 255, 255, 255};
constexpr gn::Color4B kTooDear{255, 0, 0, 255};

// The game-services achievement for owning each hero; the first hero is owned from the start.
constexpr std::array<const char*, kHeroCount> kHeroUnlockAchievement{
    nullptr,
    gameServiceIds::achvHero2,
    gameServiceIds::achvHero3,
    gameServiceIds::achvHero4,
    gameServiceIds::achvHero5,
    gameServiceIds::achvHero6,
};
constexpr int kFirstPricedHero = 1;
constexpr int kHeroOfTheSwitchAchievement = 1;  // owning hero 2 is reported again on the switch

}  // namespace

void HelloWorld::valtrixChange() {
    const int previous = gi_choiceValtrix;
    const int next = previous < gi_valtrixCount - 1 ? previous + 1 : 0;
    gi_choiceValtrix = next;
    gb_valtrixChange = true;
    playClick();

    gp_valtrixName[previous]->runAction(gn::FadeOut::create(kNameFadeSeconds));
    gp_valtrixName[next]->runAction(
        gn::Sequence::create(gn::DelayTime::create(kSwitchDelaySeconds), gn::FadeIn::create(kNameFadeSeconds),
                             gn::CallFunc::create([this] { valtrixChangeEND(); })));
    gp_valtrixLayer[previous]->runAction(gn::MoveTo::create(kHeroOutSeconds, kHeroAway));
    gp_valtrixLayer[next]->runAction(
        gn::Sequence::create(gn::DelayTime::create(kSwitchDelaySeconds),
                             gn::EaseSineOut::create(gn::MoveTo::create(kHeroInSeconds, kHeroShown))));

    changFont();
    refreshExpGauge();

    if (heroLocked(next)) {
        // A locked hero keeps its panel open, with the unlock and its price.
        gp_infoOn->setVisible(true);
        gp_infoLayer->runAction(
            gn::Sequence::create(gn::MoveTo::create(kPanelCloseSeconds, kPanelClosed),
                                 gn::DelayTime::create(kPanelReopenPauseSeconds),
                                 gn::EaseSineOut::create(gn::MoveTo::create(kPanelOpenSeconds, kPanelOpen))));
        showLockedHero(true);
        gi_cash = LoadData("DB_CASH", 0);
        const int price = heroUnlockPrice(next);
        gp_lockPrice->setString(safeFormat("%d/%d", {gi_cash, price}));
        gp_lockPrice->setTextColor(gi_cash >= price ? kAffordable : kTooDear);
    } else {
        closeInfoPanel();
        showLockedHero(false);
        gp_lockPrice->setTextColor(kAffordable);
        if (next == kHeroOfTheSwitchAchievement && gb_signIn)
            GameCenterAct(kHeroUnlockAchievement[next], kUnlockAchievement);
    }

    gp_valtrixInfo[previous]->runAction(
        gn::Sequence::create(gn::DelayTime::create(kSwitchDelaySeconds), gn::Hide::create()));
    gp_valtrixInfo[next]->runAction(
        gn::Sequence::create(gn::DelayTime::create(kSwitchDelaySeconds), gn::Show::create()));
}

void HelloWorld::valtrixChangeEND() {
    gb_valtrixChange = false;
}

void HelloWorld::test() {
    // The diamonds are read again here: they may have changed since the confirmation opened.
    gi_cash = LoadData("DB_CASH", 0);
    int& totalLevels = gi_achvNum[kTotalLevelCounter - 1];
    totalLevels = LoadData("ACHV_Num", kTotalLevelCounter);
    const int hero = gi_choiceValtrix;
    const int price = heroUnlockPrice(hero);
    if (hero >= kFirstPricedHero && hero < gi_valtrixCount && gi_cash >= price) {
        gi_cash -= price;
        SaveData("DB_CASH", gi_cash, 0);
        SaveData("DB_Lv", 1, hero + 1);
        gi_valtrixLv[hero] = 1;
        totalLevels += 1;
        if (gb_signIn) GameCenterAct(kHeroUnlockAchievement[hero], kUnlockAchievement);
    }
    SaveData("ACHV_Num", totalLevels, kTotalLevelCounter);

    closeInfoPanel();
    showLockedHero(false);
    ACHVChange();
    changFont();
}

}  // namespace gravenook
