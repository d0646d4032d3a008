// The hero's two mana actions. The booster speeds the world up for a moment, frees the hero from
// grabbers and breaks off the ordinary monsters' attacks. The skill is each hero's area attack:
// a timed series of damage ticks over a fixed part of the screen while the gun is silent. Each
// starts only from its shown button, so neither runs twice at once.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"

#include <array>
#include <vector>

namespace gravenook {
namespace {

constexpr std::size_t kSkillsAndBoosters = 5;  // gi_achvNum entry of "ACHV_Num" 6

struct SkillRow {
    const char* sound;
    std::array<float, 12> ticks;  // seconds from the start, the first `tickCount` used
    int tickCount;
    float end;
    // The area of a tick: x, bottom, width, height; the bottom rises with the hero layer where
    // `followsJump` is set.
    gn::Rect area;
    bool followsJump;
    int divisor;  // the skill's damage is shared out over the ticks
};

// By hero kind 1..6.
constexpr std::array<SkillRow, 6> kSkills{{
    {"SE01.wav", {0, 0.1f}, 2, 0.7f, {150, 150, 980, 330}, true, 2},
    {"SE02.wav", {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 7, 0.6f, {150, 170, 980, 200}, true, 7},
    {"SE03.wav", {0.3f, 0.6f, 0.9f}, 3, 0.9f, {150, 100, 980, 550}, false, 3},
    {"SE04.wav",
     {0, 0.14f, 0.28f, 0.42f, 0.56f, 0.7f, 0.84f, 0.98f, 1.12f, 1.26f},
     10,
     1.26f,
     {150, 170, 980, 250},
     true,
     10},
    {"SE05.wav",
     {0, 0.28f, 0.56f, 0.84f, 1.12f, 1.4f, 1.68f, 1.96f, 2.24f, 2.52f, 2.8f, 3.08f},
     12,
     3.08f,
     {600, 100, 600, 550},
     false,
     12},
    {"SE06.wav", {0.3f, 1.1f, 1.3f, 1.5f, 1.7f}, 5, 1.7f, {150, 100, 980, 550}, false, 5},
}};
// Hero 1's skill appears over the field, at the hero layer's height.
constexpr gn::Vec2 kFirstHeroSkillPlace{570, 330};
// Hero 5's skill sounds again and replays its animation during the ticks.
constexpr std::array kRepeatedSkillSounds{0.84f, 1.68f, 2.52f};

const SkillRow& skillOf(int hero) {
    return kSkills[static_cast<std::size_t>(hero >= 1 && hero <= 6 ? hero - 1 : 0)];
}

void show(gn::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void GameScene::BoosterIn() {
    if (!gp_boosterButton || !gp_boosterButton->isVisible() || gf_mp < gf_boosterMp) return;
    gi_achvNum[kSkillsAndBoosters] = saturatingAdd(gi_achvNum[kSkillsAndBoosters], 1);
    gn::audio().playEffect("SE10.wav");
    knightMP_Damage(gf_boosterMp);
    gf_boosterAdd = gf_boosterSpeed;
    valtrixState();
    gb_booster = true;
    show(gp_boosterButton.get(), false);
    show(gp_boosterSlot.get(), false);
    show(gp_booster.get(), true);
    runAction(gn::Sequence::create(gn::DelayTime::create(gf_boosterTime),
                                   gn::CallFunc::create([this] { valtrix_BoosterEnd(); })));
    for (const auto& enemy : gv_enemies) {
        if (!enemy->gb_active || enemy->gb_dead || enemy->gb_boss) continue;
        enemy->gb_attack = false;
        if (enemy->gi_kind == kGrabberKind) {
            enemy->gf_hp = 0;
            enemy->damage(1);
        }
    }
    heroMission(HeroAction::Booster);
}

void GameScene::valtrix_BoosterEnd() {
    gb_booster = false;
    gf_boosterAdd = 0;
    valtrixState();
    show(gp_boosterButton.get(), true);
    show(gp_booster.get(), false);
}

void GameScene::SkillIn() {
    if (!gp_skillButton || !gp_skillButton->isVisible() || gb_stop || gf_mp < gf_skillMp) return;
    gi_achvNum[kSkillsAndBoosters] = saturatingAdd(gi_achvNum[kSkillsAndBoosters], 1);
    show(gp_skillButton.get(), false);
    show(gp_skillSlot.get(), false);
    const SkillRow& skill = skillOf(gi_valtrixNum);
    if (gp_skill) {
        if (gi_valtrixNum == 1 && gp_valtrixLayer)
            gp_skill->setPosition(kFirstHeroSkillPlace + gn::Vec2{0, gp_valtrixLayer->getPositionY()});
        gp_skill->setVisible(true);
    }
    knightMP_Damage(gf_skillMp);
    if (gp_skill) (void)gp_skill->setAnimation(0, "St", false);

    gn::audio().playEffect(skill.sound);
    std::vector<gn::FiniteTimeAction*> steps;
    float at = 0;
    for (int i = 0; i < skill.tickCount; ++i) {
        const float tick = skill.ticks[static_cast<std::size_t>(i)];
        steps.push_back(gn::DelayTime::create(tick - at));
        steps.push_back(gn::CallFunc::create([this] { valtrixSkillDamage(); }));
        at = tick;
    }
    steps.push_back(gn::DelayTime::create(skill.end - at));
    steps.push_back(gn::CallFunc::create([this] { valtrixSkillEnd(); }));
    runAction(gn::Sequence::create(steps));
    if (gi_valtrixNum == kCavalis) {
        std::vector<gn::FiniteTimeAction*> sounds;
        float soundAt = 0;
        for (float again : kRepeatedSkillSounds) {
            sounds.push_back(gn::DelayTime::create(again - soundAt));
            sounds.push_back(gn::CallFunc::create([this] { SkillSound(); }));
            soundAt = again;
        }
        runAction(gn::Sequence::create(sounds));
    }
    if (gi_valtrixNum == 6) gn::engineLog("111111111111");

    gb_skill = true;
    valtrixState();
    if (gi_valtrixNum == kCavalis && gp_valtrix) (void)gp_valtrix->setAnimation(0, "Ak2", true);
    heroMission(HeroAction::Skill);
}

void GameScene::valtrixSkillDamage() {
    const SkillRow& skill = skillOf(gi_valtrixNum);
    const int amount = static_cast<int>(gf_skillDamage) / skill.divisor;
    gn::Rect area = skill.area;
    if (skill.followsJump && gp_valtrixLayer) area.origin.y += gp_valtrixLayer->getPositionY();
    // Dying monsters and the summoned traps, which shots pass through, take the ticks too.
    for (const auto& enemy : gv_enemies) {
        if (!enemy->gb_active) continue;
        const gn::Rect box = enemy->monRect();
        if (!box.intersectsRect(area)) continue;
        enemy->damage(static_cast<float>(amount));
        hitEffect(box.midX(), box.midY(), kHitValtrix, true, amount);
    }
}

void GameScene::SkillSound() {
    gn::audio().playEffect("SE05.wav");
    if (gp_skill) (void)gp_skill->setAnimation(0, "St", false);
}

void GameScene::valtrixSkillEnd() {
    show(gp_skill.get(), false);
    gb_skill = false;
    show(gp_skillButton.get(), true);
    show(gp_skillSlot.get(), true);
    valtrixState();
}

}  // namespace gravenook
