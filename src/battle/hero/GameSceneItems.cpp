// The battle items: what an item does when it is used (its opening over the hero, its timed
// effect and its end) and the two revives. One effect sprite, one current item and one tick
// timer serve every item: the item used last is the one whose ticks run, and the end of an
// earlier item still stops the ticks and hides the sprite. The booster items keep their own end
// on the scene and touch only the speed.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr float kTickSeconds = 0.3f;
constexpr int kDailyItemMission = 22;  // "ACHV_Num" / "ACHV_Lv" index, counted on day 2
constexpr int kDailyItemDay = 2;
constexpr std::size_t kItemsUsed = 7;  // gi_achvNum entry of "ACHV_Num" 8
constexpr int kItemUpgrade = 5;        // gf_upgrade index of the hero's upgrade 6
constexpr float kSpentIconScale = 2.5f;
constexpr float kSpentIconSeconds = 0.3f;

enum class Use { Timed, Revive, Booster };
enum class Tick { None, Heal, Mana, FireCut, Barrier };

struct ItemRow {
    int id;
    Use use;
    const char* sound;
    float scale;
    gn::Vec2 position;  // in the hero skeleton's space
    const char* opening;
    int openingFrames;
    const char* effect;  // the frames looped while the effect lasts
    int effectFrames;
    float seconds;     // the effect's length with upgrade 6 at 0
    float perUpgrade;  // seconds added by each level of upgrade 6
    Tick tick;
    float percent;  // of the maximum health or mana, of the fire interval, of the run speed
};

constexpr gn::Vec2 kOverHero{0, 150};
constexpr gn::Vec2 kBarrierPlace{0, 95};

constexpr std::array kItems{
    ItemRow{1, Use::Timed, "ITE01.wav", 1.0f, kOverHero, "ItemEffect_EnergyBattery_B_01_%02d.png", 5,
            "ItemEffect_EnergyBattery_B_02_%02d.png", 5, 6, 0.3f, Tick::Heal, 1.5f},
    ItemRow{2, Use::Timed, "ITE01.wav", 1.0f, kOverHero, "ItemEffect_EnergyBattery_A_01_%02d.png", 5,
            "ItemEffect_EnergyBattery_A_02_%02d.png", 5, 6, 0.3f, Tick::Heal, 2.5f},
    ItemRow{3, Use::Timed, "ITE01.wav", 1.0f, kOverHero, "ItemEffect_SoulBattery_B_01_%02d.png", 5,
            "ItemEffect_SoulBattery_B_02_%02d.png", 5, 6, 0.3f, Tick::Mana, 3},
    ItemRow{4, Use::Timed, "ITE01.wav", 1.0f, kOverHero, "ItemEffect_SoulBattery_A_01_%02d.png", 5,
            "ItemEffect_SoulBattery_A_02_%02d.png", 5, 6, 0.3f, Tick::Mana, 5},
    ItemRow{5, Use::Timed, "ITE01.wav", 1.0f, kOverHero, "ItemEffect_Acceler_B_01_%02d.png", 5,
            "ItemEffect_Acceler_B_02_%02d.png", 5, 24, 1.2f, Tick::FireCut, 30},
    ItemRow{6, Use::Timed, "ITE01.wav", 1.0f, kOverHero, "ItemEffect_Acceler_A_01_%02d.png", 5,
            "ItemEffect_Acceler_A_02_%02d.png", 5, 24, 1.2f, Tick::FireCut, 50},
    ItemRow{7, Use::Timed, "ITE02.wav", 1.2f, kBarrierPlace, "ItemEffect_Barrier_01_%02d.png", 2,
            "ItemEffect_Barrier_02_%02d.png", 4, 12, 0.6f, Tick::Barrier, 0},
    ItemRow{8, Use::Revive, "ITE03.wav", 2.0f, kOverHero, "ItemEffect_AdrenalineValve_%02d.png", 5, nullptr,
            0, 0, 0, Tick::None, 0},
    ItemRow{9, Use::Booster, "SE10.wav", 0, {}, nullptr, 0, nullptr, 0, 24, 1.2f, Tick::None, 30},
    ItemRow{10, Use::Booster, "SE10.wav", 0, {}, nullptr, 0, nullptr, 0, 24, 1.2f, Tick::None, 50},
    ItemRow{33, Use::Revive, "ITE03.wav", 2.0f, kOverHero, "ItemEffect_AdrenalineValve_%02d.png", 5, nullptr,
            0, 0, 0, Tick::None, 0},
};

const ItemRow* itemOf(int id) {
    const auto row =
        std::find_if(kItems.begin(), kItems.end(), [id](const ItemRow& item) { return item.id == id; });
    return row == kItems.end() ? nullptr : &*row;
}

// The frames `pattern` 1..count once, or, where their sheet is missing, the time they would take.
gn::FiniteTimeAction* framesOnce(const char* pattern, int count) {
    if (gn::Animation* frames =
            gn::Animation::createWithFrameNames(frameNames(pattern, 1, count), kFrameSeconds))
        return gn::Animate::create(frames);
    return gn::DelayTime::create(kFrameSeconds * static_cast<float>(count));
}

}  // namespace

void GameScene::spendItemSlot(int slot) {
    if (slot < 1 || slot > static_cast<int>(gi_itemSlot.size())) return;
    const auto index = static_cast<std::size_t>(slot - 1);
    if (gn::Sprite* icon = gp_itemIcon[index].get()) {
        icon->runAction(gn::Spawn::create(gn::ScaleTo::create(kSpentIconSeconds, kSpentIconScale),
                                          gn::FadeOut::create(kSpentIconSeconds)));
    }
    gi_itemSlot[index] = 0;
    SaveData("DB_ItemSlot", 0, slot);
}

void GameScene::itemSkill(int id) {
    const ItemRow* item = itemOf(id);
    if (!item) return;
    if (gi_Wday == kDailyItemDay && LoadData("ACHV_Lv", kDailyItemMission) < 1) {
        SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", kDailyItemMission), 1), kDailyItemMission);
    }
    // The servant's revive is no item the player used.
    if (id != kBattleItemServantRevive) gi_achvNum[kItemsUsed] = saturatingAdd(gi_achvNum[kItemsUsed], 1);
    if (gp_itemEffect) {
        gp_itemEffect->setVisible(true);
        gp_itemEffect->setOpacity(255);
    }
    gn::audio().playEffect(item->sound);

    if (item->use == Use::Booster) {
        gf_itemSpeedAdd = gf_runSpeed * item->percent / 100;
        valtrixState();
        if (gp_itemBooster) gp_itemBooster->setVisible(true);
        runAction(gn::Sequence::create(gn::DelayTime::create(itemSeconds(id)),
                                       gn::CallFunc::create([this, id] { itemSkillEnd(id); })));
        for (const auto& enemy : gv_enemies) {
            if (enemy->gb_active && !enemy->gb_dead && !enemy->gb_boss) enemy->gb_attack = false;
        }
        return;
    }

    if (!gp_itemEffect) return;
    gp_itemEffect->setScale(item->scale);
    gp_itemEffect->setPosition(item->position);
    if (item->use == Use::Revive) reviveHero(id);
    gp_itemEffect->runAction(gn::Sequence::create(framesOnce(item->opening, item->openingFrames),
                                                  gn::CallFunc::create([this, id] { itemSkill02(id); })));
}

void GameScene::reviveHero(int id) {
    if (id == kBattleItemServantRevive) gn::engineLog("UNIT 33 AdrenalineValve !!");
    // Written straight: the bar shows it at the next change of health.
    gf_hp = id == kBattleItemServantRevive ? gf_maxHp / 100 * abilityUN_reviveHp : gf_maxHp / 2;
    gi_knightState = kKnightAlive;
    schedule(&GameScene::bgLoop);
    schedule(&GameScene::step);
    AttackOut();
    if (gp_valtrix) (void)gp_valtrix->setAnimation(0, "Mv", true);
    if (gp_weapon) gp_weapon->setVisible(false);
    if (gp_dust) gp_dust->setVisible(true);
    const char* music = !battleMode().isMain()    ? "BGM005.ogg"
                        : isBossWave(gi_subStage) ? "BGM003.ogg"
                                                  : "BGM002.ogg";
    gn::audio().playBackgroundMusic(music, true);
    // The field is cleared through the ordinary deaths; the boss is pushed back.
    for (const auto& enemy : gv_enemies) {
        if (!enemy->gb_active || enemy->gb_dead) continue;
        if (enemy->gb_boss) {
            enemy->dashAnimation();
        } else {
            enemy->gf_hp = 0;
            enemy->damage(1);
        }
    }
}

float GameScene::itemSeconds(int id) const {
    const ItemRow* item = itemOf(id);
    if (!item) return 0;
    return item->seconds + item->perUpgrade * gf_upgrade[kItemUpgrade];
}

void GameScene::itemSkill02(int id) {
    const ItemRow* item = itemOf(id);
    if (!item || !gp_itemEffect) return;
    if (item->use == Use::Revive) {
        // A revived hero starts without any item effect.
        gp_itemEffect->stopAllActions();
        gp_itemEffect->setVisible(false);
        gp_itemEffect->setOpacity(0);
        gf_itemSpeedAdd = 0;
        valtrixState();
        if (gp_itemBooster) gp_itemBooster->setVisible(false);
        gb_barrier = false;
        gf_fireBonus = 0;
        if (gb_attack) schedule(&GameScene::tanShot, gf_fireTime);
        unschedule(&GameScene::itemSkillInfo);
        return;
    }
    if (item->use != Use::Timed) return;
    if (gn::Action* loop = loopingFrames(item->effect, 1, item->effectFrames, kFrameSeconds))
        gp_itemEffect->runAction(loop);
    gi_itemEffect = id;
    itemSkillInfo(0);
    if (item->tick == Tick::Heal || item->tick == Tick::Mana) {
        schedule(&GameScene::itemSkillInfo, kTickSeconds);
    } else if (gb_attack) {
        schedule(&GameScene::tanShot, gf_fireTime - gf_fireBonus);
    }
    gp_itemEffect->runAction(gn::Sequence::create(gn::DelayTime::create(itemSeconds(id)),
                                                  gn::CallFunc::create([this, id] { itemSkillEnd(id); })));
}

void GameScene::itemSkillInfo(float /*dt*/) {
    const ItemRow* item = itemOf(gi_itemEffect);
    if (!item) return;
    const double share = static_cast<double>(item->percent) / 100;
    switch (item->tick) {
        case Tick::Heal:
            knightHP_Damage(static_cast<float>(-static_cast<double>(gf_maxHp) * share));
            break;
        case Tick::Mana:
            knightMP_Damage(static_cast<float>(-static_cast<double>(gf_maxMp) * share));
            break;
        case Tick::FireCut:
            gf_fireBonus = static_cast<float>(static_cast<double>(gf_fireTime) * share);
            break;
        case Tick::Barrier:
            gb_barrier = true;
            break;
        case Tick::None:
            break;
    }
}

void GameScene::itemSkillEnd(int id) {
    const ItemRow* item = itemOf(id);
    const Tick tick = item ? item->tick : Tick::None;
    if (item && item->use == Use::Booster) {
        gf_itemSpeedAdd = 0;
        valtrixState();
        if (gp_itemBooster) gp_itemBooster->setVisible(false);
        return;
    }
    if (tick == Tick::Barrier) {
        gb_barrier = false;
        if (!gp_itemEffect) return;
        (void)gp_itemEffect->setSpriteFrame("ItemEffect_Barrier_03_01.png");
        gp_itemEffect->runAction(gn::Sequence::create(gn::DelayTime::create(kFrameSeconds),
                                                      gn::FadeOut::create(kTickSeconds), gn::Hide::create()));
        return;
    }
    unschedule(&GameScene::itemSkillInfo);
    if (gp_itemEffect) gp_itemEffect->setVisible(false);
    if (tick == Tick::FireCut) {
        gf_fireBonus = 0;
        if (gb_attack) schedule(&GameScene::tanShot, gf_fireTime);
    }
}

}  // namespace gravenook
