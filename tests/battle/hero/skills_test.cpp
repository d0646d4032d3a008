// The booster and the skill: their cost and their button, the booster's speed, its freed grabbers
// and broken-off attacks, each hero's skill ticks over its area, and the mission counters of the
// hero's actions.
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

// Calls SkillIn and BoosterIn as button presses would, or heroMission directly, and reads the
// outcome from flags, mana, recorded monster hits and the mission label. An accepted press takes
// its mana and sets a running flag, which is cleared when the effect's time is up. The mission
// test plays several missions on one scene, so each part must overwrite what the part before it
// left in the mission fields.
class SkillsTest : public HeroTest {
protected:
    // Mana 100 pays for exactly one skill or for two boosters at 50, which lets a test tell a
    // refusal over cost from one with another reason.
    GameScene* ready(int hero = 1, int mode = 0) {
        GameScene* scene = buildFor(hero, mode);
        scene->gi_knightState = GameScene::kKnightAlive;
        scene->gf_maxMp = 1000;
        scene->gf_mp = 100;
        scene->gf_skillMp = 100;
        scene->gf_boosterMp = 50;
        scene->gf_boosterSpeed = 8;
        scene->gf_boosterTime = 1;
        scene->gf_skillDamage = 1000;
        return scene;
    }
};

TEST_F(SkillsTest, EachHerosSkillTicksItsShareOverItsAreaAndEnds) {
    struct Case {
        int hero;
        int ticks;
        float end;
    };
    for (const Case& row : {Case{1, 2, 0.7f}, Case{2, 7, 0.6f}, Case{3, 3, 0.9f}, Case{4, 10, 1.26f},
                            Case{5, 12, 3.08f}, Case{6, 5, 1.7f}}) {
        SCOPED_TRACE("hero " + std::to_string(row.hero));
        restart();
        GameScene* scene = ready(row.hero);
        RecordingEnemy& inside = monsterAt(*scene, 0, {800, 200});
        inside.gb_dead = true;  // dying monsters take ticks too
        RecordingEnemy& outside = monsterAt(*scene, 1, {20, 200});
        scene->SkillIn();
        EXPECT_FLOAT_EQ(scene->gf_mp, 0) << "mana just equal to the cost";
        EXPECT_TRUE(scene->gb_skill);
        EXPECT_FALSE(scene->gp_skillButton->isVisible());
        scene->SkillIn();  // a second press while it runs does nothing
        engine.advanceSeconds(row.end + 0.05);
        ASSERT_EQ(inside.hits.size(), static_cast<std::size_t>(row.ticks));
        // Both operands are whole numbers, so the share drops its remainder: 1000 over 7 ticks is
        // 142 each, 994 in all, and over 12 ticks it is 83.
        EXPECT_FLOAT_EQ(inside.hits.front(), static_cast<float>(1000 / row.ticks));
        EXPECT_TRUE(outside.hits.empty());
        EXPECT_FALSE(scene->gb_skill);
        EXPECT_TRUE(scene->gp_skillButton->isVisible());
    }
}

TEST_F(SkillsTest, NoSkillWithoutManaOrWhileStunned) {
    GameScene* scene = ready();
    scene->gf_mp = 99;
    scene->SkillIn();
    EXPECT_FALSE(scene->gb_skill);
    // One short of the cost failed above; with the cost met again, only the stun can refuse the
    // skill.
    scene->gf_mp = 100;
    scene->gb_stop = true;
    scene->SkillIn();
    EXPECT_FALSE(scene->gb_skill);
}

TEST_F(SkillsTest, TheBoosterSpeedsUpFreesGrabbersAndBreaksOffAttacksButTheBosses) {
    GameScene* scene = ready();
    RecordingEnemy& grabber = monsterAt(*scene, 0, {300, 200}, 21);
    RecordingEnemy& runner = monsterAt(*scene, 1, {600, 200});
    RecordingEnemy& boss = monsterAt(*scene, 2, {900, 200});
    runner.gb_attack = true;
    boss.gb_attack = true;
    boss.gb_boss = true;
    scene->BoosterIn();
    EXPECT_TRUE(scene->gb_booster);
    EXPECT_FLOAT_EQ(scene->gf_boosterAdd, 8);
    EXPECT_FLOAT_EQ(scene->gf_mp, 50);
    EXPECT_TRUE(scene->gp_booster->isVisible());
    EXPECT_EQ(grabber.hits, std::vector<float>{1});
    EXPECT_FALSE(runner.gb_attack);
    EXPECT_TRUE(boss.gb_attack);
    // The 50 mana left would pay for this press, so it is the running booster that refuses it. A
    // refused press is not counted either: the counter below stays at 1.
    scene->BoosterIn();
    EXPECT_FLOAT_EQ(scene->gf_mp, 50) << "no second booster while one runs";
    EXPECT_EQ(scene->gi_achvNum[5], 1);
    engine.advanceSeconds(1.05);
    EXPECT_FALSE(scene->gb_booster);
    EXPECT_FLOAT_EQ(scene->gf_boosterAdd, 0);
    EXPECT_TRUE(scene->gp_boosterButton->isVisible());
}

TEST_F(SkillsTest, TheMissionCountersFollowTheHerosActions) {
    GameScene* scene = ready();
    auto label = [&] { return scene->gp_missionLabel->getString(); };

    // Stage kind 4: skills and boosters together, up to the target.
    scene->gi_missionNum = 28;
    // gi_challenge holds what is left of the target in gi_challengeStage: the first action leaves
    // 1 of 2, the second none, which clears the mission.
    scene->gi_challenge = scene->gi_challengeStage = 2;
    scene->heroMission(HeroAction::Booster);
    EXPECT_EQ(label(), "MISSION 1/2");
    scene->heroMission(HeroAction::Skill);
    EXPECT_EQ(label(), "MISSION CLEAR!");
    EXPECT_TRUE(scene->gb_missionClear);

    // Time attack's reloads at counter 3: 1, 0, then the fail.
    scene->gb_missionClear = false;
    scene->gi_missionNum = 0;
    scene->gi_challengeNum = 4;
    scene->gi_challenge = 3;
    // The number shown is how many more reloads are allowed, so a reload at 0 fails.
    for (const char* shown : {"MISSION 1", "MISSION 0", "MISSION FAIL..."}) {
        scene->heroMission(HeroAction::ReloadAfterRefill);
        EXPECT_EQ(label(), shown);
    }

    // Stage kind 12: a skill fails it at once.
    scene->gi_challengeNum = 0;
    scene->gi_missionNum = 12;
    // The last part ended on the same fail text, so without this reset the check below would pass
    // even if nothing happened.
    scene->gp_missionLabel->setString("MISSION");
    scene->heroMission(HeroAction::Skill);
    EXPECT_EQ(label(), "MISSION FAIL...");

    // Stage kind 7 counts the shots fired since the last reload.
    scene->gi_missionNum = 7;
    scene->gf_magazine = 30;
    scene->gi_ammo = 10;
    scene->gi_challenge = 50;
    scene->gi_challengeStage = 50;
    // The call must come before the refill, while gi_ammo still tells the shots: 30 - 10 = 20
    // fired, and 50 - 20 = 30 left to go.
    scene->heroMission(HeroAction::ReloadBeforeRefill);
    EXPECT_EQ(scene->gi_challenge, 30);
    EXPECT_EQ(label(), "MISSION 30/50");

    // Time attack's health line, one decimal.
    scene->gi_missionNum = 0;
    scene->gi_challengeNum = 10;
    scene->gi_challenge = 50;
    scene->gf_maxHp = 1000;
    // gi_challenge is a percentage here: 573.4 of 1000 health is 57.34 %, shown as 57.3 against
    // 50.
    scene->gf_hp = 573.4f;
    scene->heroMission(HeroAction::HealthChanged);
    EXPECT_EQ(label(), "MISSION\n57.3%/50%");
}

}  // namespace
}  // namespace gravenook::test
