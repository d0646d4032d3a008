// The battle's frame step, the heartbeat of a running battle: one fixed step per frame (the
// frame time is ignored). It never runs while the hero lies dead: the fall unschedules it and
// a revive schedules it again.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/PoolHandle.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace gravenook {
namespace {

// The pick-up box is centred here and rises and falls with the hero layer (not across it).
constexpr gn::Vec2 kPickCentre{170, 260};
// An item on the field is fully opaque; a picked one is dimmed at once, so it is never picked
// twice while it flies to the hero.
constexpr std::uint8_t kOnField = 255;
constexpr std::uint8_t kPicked = 200;
constexpr float kFlySeconds = 0.2f;
constexpr gn::Vec2 kFlyTarget{170, 220};  // from the hero layer's position
constexpr const char* kPickSound = "CE01.wav";

// The pick-up mission, at each of its six tiers.
constexpr std::array kPickUpMissions{6, 30, 54, 78, 102, 126};
// The daily mission of the key-collecting day.
constexpr int kKeyDailyMission = 22;
constexpr int kKeyDay = 1;

enum class Effect { Heal, Gold, Mana, Time, SuperAttack, Key, Essence };
struct FieldItem {
    int id;
    int score;  // through gameScore, which counts in the main mode only
    Effect effect;
    float amount;  // health, gold, mana, seconds, or the super attack's damage factor
};
constexpr std::array kFieldItems{
    FieldItem{1, 170, Effect::Heal, 2000},      FieldItem{2, 340, Effect::Heal, 4000},
    FieldItem{3, 680, Effect::Heal, 8000},      FieldItem{4, 90, Effect::Gold, 5},
    FieldItem{5, 180, Effect::Gold, 10},        FieldItem{6, 360, Effect::Gold, 20},
    FieldItem{7, 200, Effect::Mana, 5000},      FieldItem{8, 400, Effect::Mana, 10000},
    FieldItem{9, 180, Effect::Time, 3},         FieldItem{10, 400, Effect::Time, 6},
    FieldItem{11, 180, Effect::SuperAttack, 2}, FieldItem{12, 400, Effect::SuperAttack, 3},
    FieldItem{111, 0, Effect::Key, 0},          FieldItem{777, 0, Effect::Essence, 0},
};
// A super attack flies from the item, piercing, at this velocity per update.
constexpr int kPiercingType = 11;
constexpr gn::Vec2 kSuperAttackVelocity{10, -2};

const FieldItem* fieldItemOf(int id) {
    const auto row = std::find_if(kFieldItems.begin(), kFieldItems.end(),
                                  [id](const FieldItem& item) { return item.id == id; });
    return row == kFieldItems.end() ? nullptr : &*row;
}

void showCount(gn::LabelAtlas* label, int count) {
    if (label) label->setString(std::to_string(count));
}

// What a picked item does; an unknown id does nothing.
void apply(GameScene& scene, const FieldItem& item, gn::Vec2 at) {
    switch (item.effect) {
        case Effect::Key:
            ++scene.gi_key;
            showCount(scene.gp_keyLabel.get(), trueCounter(scene.gi_key, kKeyOffset));
            if (scene.gp_keyIcon) scene.gp_keyIcon->runAction(popUp(kIconPopUpPeak));
            if (scene.gi_Wday == kKeyDay && scene.LoadData("ACHV_Lv", kKeyDailyMission) <= 0) {
                scene.SaveData("ACHV_Num", saturatingAdd(scene.LoadData("ACHV_Num", kKeyDailyMission), 1),
                               kKeyDailyMission);
            }
            return;
        case Effect::Essence:
            ++scene.gi_essence;
            showCount(scene.gp_essenceLabel.get(), trueCounter(scene.gi_essence, kEssenceOffset));
            return;
        default:
            break;
    }
    scene.gameScore(item.score);
    switch (item.effect) {
        case Effect::Heal:
            scene.knightHP_Damage(-item.amount);
            if (scene.gp_plusHp) scene.gp_plusHp->runAction(popUpAndShrink());
            break;
        case Effect::Gold:
            scene.gameGold(static_cast<int>(item.amount));
            break;
        case Effect::Mana:
            scene.knightMP_Damage(-item.amount);
            break;
        case Effect::Time:
            scene.timeSumPlus(static_cast<int>(item.amount));
            break;
        case Effect::SuperAttack:
            // With every shot in flight the item is used up for nothing.
            if (Bullet* shot = firstFree(scene.gv_bullets)) {
                shot->fire(item.id, kPiercingType, scene.gf_attack * item.amount, at, kSuperAttackVelocity);
            }
            break;
        case Effect::Key:
        case Effect::Essence:
            break;
    }
}

// Every picked item counts for the pick-up mission, keys and essences too.
void countPickUpMission(GameScene& scene) {
    const bool counts = std::find(kPickUpMissions.begin(), kPickUpMissions.end(), scene.gi_missionNum) !=
                        kPickUpMissions.end();
    if (!counts || scene.gb_missionClear) return;
    --scene.gi_challenge;
    scene.showMissionProgress(scene.gi_challengeStage - scene.gi_challenge, scene.gi_challengeStage);
    if (scene.gi_challenge <= 0) scene.missionClear();
}

void light(gn::Sprite* button, gn::Sprite* slot, bool affordable) {
    if (button) button->setOpacity(affordable ? 255 : 0);
    if (slot) slot->setVisible(affordable);
}

}  // namespace

void GameScene::step(float /*dt*/) {
    // 1. Every shot in flight moves and hits, in pool order.
    {
        const HitBoxCache::Step boxes(gv_hitBoxes, gv_enemies.size());
        for (const auto& bullet : gv_bullets) {
            if (bullet->gb_active) bullet->update();
        }
    }

    // 2. Every monster on the field acts, in pool order.
    for (const auto& enemy : gv_enemies) {
        if (enemy->gb_active) enemy->update();
    }

    // 3. The field items the hero's pick-up box touches, in slot order.
    const gn::Vec2 heroLayer = gp_valtrixLayer ? gp_valtrixLayer->getPosition() : gn::Vec2{};
    const gn::Rect pickBox{
        {kPickCentre.x - gf_pickWidth / 2, kPickCentre.y - gf_pickHeight / 2 + heroLayer.y},
        {gf_pickWidth, gf_pickHeight}};
    for (std::size_t slot = 0; slot < gp_fieldItem.size(); ++slot) {
        gn::Sprite* item = gp_fieldItem[slot].get();
        if (!item || item->getOpacity() != kOnField || !item->getBoundingBox().intersectsRect(pickBox))
            continue;
        gn::audio().playEffect(kPickSound, false, 1.0f, 0.0f, 1.0f);
        item->setOpacity(kPicked);
        if (const FieldItem* known = fieldItemOf(item->getTag())) apply(*this, *known, item->getPosition());
        countPickUpMission(*this);
        item->stopAllActions();
        const int picked = static_cast<int>(slot);
        item->runAction(gn::Sequence::create(
            gn::EaseSineIn::create(gn::Spawn::create(
                gn::FadeOut::create(kFlySeconds), gn::MoveTo::create(kFlySeconds, heroLayer + kFlyTarget))),
            gn::CallFunc::create([this, picked] { itemInEnd(picked); })));
    }

    // 4. The skill and booster buttons are lit while the mana pays for them.
    light(gp_skillButton.get(), gp_skillSlot.get(), gf_mp >= gf_skillMp);
    light(gp_boosterButton.get(), gp_boosterSlot.get(), gf_mp >= gf_boosterMp);
}

}  // namespace gravenook
