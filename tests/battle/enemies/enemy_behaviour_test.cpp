// A monster's frame: walking against the scroll per kind and state, leaving the field, the
// attack each kind starts in reach, its contact effect on the hero, the stunner's two hits,
// the grabber's hold and release, and the bosses' dashes, wind-ups and step backs.
#include "battle/enemies/EnemyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace gravenook::test {
namespace {

// Moves monsters frame by frame through Enemy::update() and checks what they do to the hero and to
// themselves. Play is held back, so a monster walks only when a test calls update(), while timed
// actions such as dives, recoils and dashes run when the engine's clock is advanced. The flags
// tell the phases apart: gb_attack for an attack begun, gb_act for a strike or recoil under way,
// gb_skill for a grabber's hold or a boss's skill, gb_dash for a boss on its way. The constants
// here feed the stat block and the scene, so expected numbers can be worked out by hand.
constexpr float kSpeed = 3;
// Larger than kSpeed, so a walking monster drifts by 5 - 3 = 2 to the right in a frame.
constexpr float kScroll = 5;
constexpr float kRange = 100;
constexpr float kAttack = 50;
constexpr float kStun = 2;
// Far more than the rows of a table can take away, so the hero stays alive between resets.
constexpr float kHeroHp = 100000;

// Holds the scene under test and places monsters in it. A test calls buildMode() first, since
// spawn() and the hero helpers use the scene it creates.
class EnemyBehaviourTest : public EnemyTest {
protected:
    GameScene* scene = nullptr;

    void buildMode(int mode = 0) {
        scene = build(mode);
        scene->gf_scrollSpeed = kScroll;
        scene->gi_subStage = 1;
        scene->gi_stage = 1;
        scene->gi_knightState = HeroActionState::kKnightAlive;
        scene->gf_maxHp = scene->gf_hp = kHeroHp;
        // With no defense the hero loses exactly the attack value, which the checks for 50 and 7
        // depend on.
        scene->abilityUN_defense = 0;
        // A tall hero, whose box reaches down to where a grabber holds on.
        scene->gp_valtrix->setScale(2.5f);
    }

    static MonsterStatBlock stats() {
        MonsterStatBlock block;
        block.gf_monHp = 100;
        block.gf_monAttack = kAttack;
        block.gf_monRange = kRange;
        block.gf_monSpeed = kSpeed;
        block.gf_monStun = kStun;
        block.gf_monHoldDamage = 7;
        // Matches the grabber's test below, in which the third jump shakes it off.
        block.gf_monCount = 3;
        block.gf_monBurnDamage = 4;
        block.gf_monBurnTime = 2;
        return block;
    }

    // A monster of `kind` at `at`, with its entry motion stopped so only the frame moves it.
    Enemy& spawn(int kind, gn::Vec2 at, int entry = 0) {
        Enemy& enemy = *scene->gv_enemies[static_cast<std::size_t>(entry)];
        enemy.launch(kind, at, 1.0f, stats());
        // Has to follow launch(), which starts the entry motion; a running action would go on
        // moving the holder after the position has been set.
        holder(enemy)->stopAllActions();
        holder(enemy)->setPosition(at);
        holder(enemy)->setRotation(0);
        enemy.gf_speed = kSpeed;
        // Launching a boss sets this flag, and a dashing boss starts no attack. Its dash was
        // stopped above, so the flag would otherwise stay set.
        enemy.gb_dash = false;
        return enemy;
    }

    float heroX() const { return scene->gp_valtrix->getPositionX(); }

    // Grows the monster (the bosses' and the rolling trap's boxes are narrower than the
    // stand-in skeleton) and moves it so its box is centred on the hero's.
    void touchHero(Enemy& enemy) {
        // Done before the boxes are read, because the monster's box changes with the scale. A
        // monster without a skeleton is moved but not grown.
        if (gn::SkeletonNode* skeleton = spine(enemy)) skeleton->setScale(6);
        const gn::Rect hero = scene->valtrixRect();
        const gn::Rect mine = enemy.monRect();
        const gn::Vec2 shift{hero.midX() - mine.midX(), hero.midY() - mine.midY()};
        holder(enemy)->setPosition(holder(enemy)->getPosition() + shift);
        // Being an ASSERT in a helper, a failure returns from touchHero() alone; the calling test
        // still runs on, with the failure recorded.
        ASSERT_TRUE(enemy.monRect().intersectsRect(scene->valtrixRect()));
    }

    bool heroHurt() const { return scene->gf_hp < kHeroHp; }
    bool played(const std::string& sound) const {
        const auto& effects = audio->effectsPlayed();
        return std::find(effects.begin(), effects.end(), sound) != effects.end();
    }
};

TEST_F(EnemyBehaviourTest, EachKindWalksAgainstTheScrollByItsState) {
    // Caught is a grabber holding the hero, which is gb_attack together with gb_skill.
    // ActingLateWave is the same flag as Acting, but in sub-stage 5.
    enum class State { Walking, Attacking, Caught, Acting, ActingLateWave };
    struct Case {
        int kind;
        State state;
        gn::Vec2 step;  // the holder's move in one frame, speed 3 against a scroll of 5
    };
    // Three results appear along x: 2 is the scroll less the monster's own speed, 0 is standing
    // still, and 5 is the bare scroll, which carries an acting monster along in the late wave.
    // Traps and grabbers keep walking while they attack, but runners and divers stop. The y part
    // is the fall of the flying kinds.
    const Case cases[] = {
        {1, State::Walking, {2, 0}},        {3, State::Walking, {2, 0}},
        {2, State::Walking, {2, 0}},        {11, State::Walking, {2, -1}},
        {23, State::Walking, {2, -1}},      {1011, State::Walking, {2, -1}},
        {1023, State::Walking, {2, -1}},    {13, State::Walking, {2, -0.5f}},
        {32, State::Walking, {2, -4}},      {31, State::Walking, {2, 0}},
        {101, State::Walking, {2, 0}},      {2, State::Attacking, {2, 0}},
        {12, State::Attacking, {2, 0}},     {22, State::Attacking, {2, 0}},
        {32, State::Attacking, {2, -4}},    {21, State::Attacking, {2, 0}},
        {1021, State::Attacking, {2, 0}},   {21, State::Caught, {0, 0}},
        {1, State::Attacking, {0, 0}},      {3, State::Attacking, {0, 0}},
        {11, State::Attacking, {0, 0}},     {33, State::Attacking, {0, 0}},
        {1, State::Acting, {0, 0}},         {11, State::Acting, {0, 0}},
        {1, State::ActingLateWave, {5, 0}}, {11, State::ActingLateWave, {5, 0}},
    };
    buildMode();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.kind) + " state " + std::to_string(static_cast<int>(row.state)));
        const gn::Vec2 at{900, 300};
        Enemy& enemy = spawn(row.kind, at);
        enemy.gb_attack = row.state == State::Attacking || row.state == State::Caught;
        enemy.gb_skill = row.state == State::Caught;
        enemy.gb_act = row.state == State::Acting || row.state == State::ActingLateWave;
        scene->gi_subStage = row.state == State::ActingLateWave ? 5 : 1;
        enemy.update();
        const gn::Vec2 moved = holder(enemy)->getPosition() - at;
        EXPECT_FLOAT_EQ(moved.x, row.step.x);
        EXPECT_FLOAT_EQ(moved.y, row.step.y);
        // Every row launches pool entry 0 again, so the monster is put back before the next one.
        enemy.death();
    }
}

TEST_F(EnemyBehaviourTest, AMonsterThatLeftTheFieldGoesBackAndADyingOneIsLeftAlone) {
    buildMode();
    struct Case {
        gn::Vec2 at;
        bool leaves;
    };
    // The edge counts as outside, and it is tested on the position the frame starts with: a
    // monster at x 0 would step to 2 but still leaves, while one at y 1 steps down to 0 and is
    // kept for that frame.
    for (const Case& row : {Case{{0, 300}, true}, Case{{-3, 300}, true}, Case{{500, 0}, true},
                            Case{{500, 1}, false}, Case{{1, 300}, false}}) {
        // Joins both coordinates into one number for the failure message, for example 500001 for
        // (500, 1).
        SCOPED_TRACE(row.at.x * 1000 + row.at.y);
        Enemy& enemy = spawn(11, row.at);
        enemy.update();
        EXPECT_EQ(enemy.gb_active, !row.leaves);
        if (enemy.gb_active) enemy.death();
    }
    Enemy& dying = spawn(1, {500, 300});
    // Without health the monster must neither walk nor go back to the pool, even though gb_dead
    // has not been set.
    dying.gf_hp = 0;
    dying.update();
    EXPECT_TRUE(dying.gb_active);
    EXPECT_EQ(holder(dying)->getPosition(), (gn::Vec2{500, 300})) << "its death sequence moves it";

    // A diver whose dive ends on the ground without touching the hero goes back a frame later.
    Enemy& diver = spawn(11, {heroX() + 50, 300});
    diver.update();
    ASSERT_TRUE(diver.gb_attack);
    engine.advanceSeconds(0.5);
    // Height 0 lies on the lower edge from the table above, and that is why the next frame sends
    // the diver back.
    EXPECT_FLOAT_EQ(holder(diver)->getPositionY(), 0);
    diver.update();
    EXPECT_FALSE(diver.gb_active);
}

TEST_F(EnemyBehaviourTest, EachKindStartsItsAttackWithinReach) {
    // Nothing: still on the field after a second. Freed: gone by then, whether its attack ended in
    // an explosion or a vanishing. AtPoint: its motion has ended at a known place and angle.
    enum class After { Nothing, Freed, AtPoint };
    struct Case {
        int kind;
        bool setsAttack;
        bool hurtsAtOnce;
        After after;     // 1 s later
        gn::Vec2 point;  // for AtPoint, relative to the hero's x for x
        float rotation;
    };
    // Kind 13 is the exception: it hurts the hero in the same frame and never shows gb_attack. The
    // others start an attack first and have done no damage when that frame ends.
    const Case cases[] = {
        {1, true, false, After::Freed, {}, 0},
        {1001, true, false, After::Freed, {}, 0},
        {2, true, false, After::Nothing, {}, 0},
        {32, true, false, After::Nothing, {}, 0},
        {3, true, false, After::Nothing, {}, 0},
        {21, true, false, After::Nothing, {}, 0},
        {33, true, false, After::Nothing, {}, 0},
        {11, true, false, After::AtPoint, {-300, 0}, -50},
        {1023, true, false, After::AtPoint, {-300, 0}, -50},
        {31, true, false, After::AtPoint, {-350, 0}, -50},
        {14, true, false, After::AtPoint, {-50, 173}, 0},
        {13, false, true, After::Freed, {}, 0},
    };
    buildMode();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        // Kind 13 takes health, so the hero is filled up for every row; otherwise a later row
        // would seem to hurt at once.
        scene->gf_hp = kHeroHp;
        // Starts at 95 from the hero and is 97 away after the step, inside the reach of 100.
        Enemy& enemy = spawn(row.kind, {heroX() + kRange - 5, 400});  // the frame first moves it 2 on
        enemy.update();
        EXPECT_EQ(enemy.gb_attack, row.setsAttack);
        EXPECT_EQ(heroHurt(), row.hurtsAtOnce);
        engine.advanceSeconds(1.0);
        switch (row.after) {
            case After::Nothing:
                EXPECT_TRUE(enemy.gb_active);
                break;
            case After::Freed:
                EXPECT_FALSE(enemy.gb_active);
                break;
            case After::AtPoint: {
                // Kind 14 ends at a fixed x of -50; the divers' end points lie 300 or 350 to the
                // left of the hero.
                const gn::Vec2 expected{row.kind == 14 ? row.point.x : heroX() + row.point.x, row.point.y};
                EXPECT_EQ(holder(enemy)->getPosition(), expected);
                EXPECT_FLOAT_EQ(holder(enemy)->getRotation(), row.rotation);
                break;
            }
        }
        if (enemy.gb_active) enemy.death();
    }
    // Out of reach nothing starts.
    Enemy& far = spawn(1, {heroX() + kRange + 10, 300});
    far.update();
    EXPECT_FALSE(far.gb_attack);
}

TEST_F(EnemyBehaviourTest, TheSummonedTrapThrowsTheHeroUpAndVanishes) {
    buildMode();
    Enemy& trap = spawn(39, {heroX() + 10, 173});
    // Reach alone sets it off here. In the contact table below the same kind, with its attack
    // already begun, does nothing on touch.
    trap.update();
    EXPECT_TRUE(scene->gb_knock);
    EXPECT_TRUE(trap.gb_attack);
    engine.advanceSeconds(0.9);
    EXPECT_FALSE(trap.gb_active);
}

TEST_F(EnemyBehaviourTest, ContactHurtsTheHeroByKind) {
    // Recoils: backs off and may attack again. UsedUp: starts its death. Gone: leaves after its
    // hit. Nothing: the touch has no effect, as with the summoned trap and the first boss.
    enum class Then { Recoils, UsedUp, Gone, Nothing };
    struct Case {
        int kind;
        bool hurts;
        bool stuns;
        bool burns;
        Then then;
        const char* animation;  // on track 0 afterwards; empty: not checked
    };
    const Case cases[] = {
        {1, true, false, false, Then::Recoils, ""},    {1001, true, false, false, Then::Recoils, ""},
        {2, true, true, false, Then::UsedUp, ""},      {12, true, true, false, Then::UsedUp, ""},
        {22, true, true, false, Then::UsedUp, ""},     {32, true, true, false, Then::UsedUp, ""},
        {3, true, false, false, Then::Recoils, "Ak"},  {1003, true, false, false, Then::Recoils, "Ak"},
        {11, true, false, false, Then::Recoils, ""},   {1011, true, false, false, Then::Recoils, ""},
        {14, true, false, false, Then::Recoils, "St"}, {31, true, false, true, Then::Gone, ""},
        {1031, true, false, true, Then::Gone, ""},     {39, false, false, false, Then::Nothing, ""},
        {101, false, false, false, Then::Nothing, ""},
    };
    buildMode();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        // Health, stun and burn belong to the one scene that the rows share, so they are reset
        // here and a row sees only its own effect.
        scene->gf_hp = kHeroHp;
        scene->gb_stop = false;
        scene->gf_burnTime = 0;
        Enemy& enemy = spawn(row.kind, {600, 300});
        touchHero(enemy);
        // Marks the attack as begun, so that update() deals with the contact instead of starting
        // an attack because the hero is in reach.
        enemy.gb_attack = true;
        enemy.update();
        EXPECT_EQ(heroHurt(), row.hurts);
        EXPECT_EQ(scene->gb_stop, row.stuns);
        EXPECT_EQ(scene->gf_burnTime > 0, row.burns);
        // Used up or gone: dying (its death runs its course) or back in the pool already.
        EXPECT_EQ(enemy.gb_active && !enemy.gb_dead, row.then == Then::Recoils || row.then == Then::Nothing);
        EXPECT_EQ(enemy.gb_act, row.then == Then::Recoils);
        // Tests the first character: an empty string means that the row does not check the
        // animation.
        if (*row.animation) {
            EXPECT_EQ(spine(enemy)->getCurrentAnimation(0), row.animation);
        }
        if (row.then == Then::Recoils) {
            engine.advanceSeconds(1.0);
            EXPECT_FALSE(enemy.gb_act) << "the recoil ends and it may attack again";
            EXPECT_FALSE(enemy.gb_attack);
        }
        if (enemy.gb_active) enemy.death();
        // Ends a stun that a trap's row has started, before the next monster is placed.
        scene->knight_StopEnd();
    }
}

TEST_F(EnemyBehaviourTest, ARunnerRecoilsToItsSpawnHeightAndADiverBackOffByTheDraws) {
    buildMode();
    Enemy& runner = spawn(1, {600, 300});
    // The spawn height is set by hand to differ from the height of the contact. The recoil must
    // carry the runner 260 to the right and down to 173, not back to where it was hit.
    runner.gt_spawn = {1200, 173};
    touchHero(runner);
    const gn::Vec2 hit = holder(runner)->getPosition();
    runner.gb_attack = true;
    runner.update();
    engine.advanceSeconds(0.8);
    EXPECT_EQ(holder(runner)->getPosition(), (gn::Vec2{hit.x + 260, 173}));

    // Takes entry 1, as the runner still occupies entry 0.
    Enemy& diver = spawn(11, {600, 300}, 1);
    touchHero(diver);
    // Set just before the contact, so that draws made while launching cannot use them up. The
    // diver backs off by 300 + 20 + 1 = 321 and 100 + 30 + 1 = 131.
    random->setValues({20, 30});
    const gn::Vec2 dived = holder(diver)->getPosition();
    diver.gb_attack = true;
    diver.update();
    engine.advanceSeconds(0.6);
    EXPECT_EQ(holder(diver)->getPosition(), (dived + gn::Vec2{321, 131}));
    EXPECT_FLOAT_EQ(holder(diver)->getRotation(), 0);
}

TEST_F(EnemyBehaviourTest, ATrapIsUsedUpUnderTheBarrierToo) {
    buildMode();
    // The barrier must keep off both the damage and the stun, but the trap still dies from the
    // touch.
    scene->gb_barrier = true;
    Enemy& trap = spawn(2, {600, 300});
    touchHero(trap);
    trap.gb_attack = true;
    trap.update();
    EXPECT_TRUE(trap.gb_dead);
    engine.advanceSeconds(0.8);
    EXPECT_FALSE(trap.gb_active) << "back in the pool after its death";
    EXPECT_FALSE(heroHurt());
    EXPECT_FALSE(scene->gb_stop);
}

TEST_F(EnemyBehaviourTest, AStunnerHitsTwiceHalfASecondApartUnlessItsAttackIsCalledOff) {
    for (bool calledOff : {false, true}) {
        SCOPED_TRACE(calledOff);
        buildMode();
        Enemy& stunner = spawn(33, {heroX() + 20, 173});
        // Two frames are needed: this one sets gb_attack, and the next one starts the attack with
        // its sound and gb_act. The sounds are cleared in between, so ME18.wav can only come from
        // the start.
        stunner.update();  // in reach: the attack is triggered
        ASSERT_TRUE(stunner.gb_attack);
        audio->clearCalls();
        stunner.update();  // the attack starts, wherever the hero is
        EXPECT_TRUE(played("ME18.wav"));
        EXPECT_TRUE(stunner.gb_act);
        EXPECT_FALSE(heroHurt());
        // Lands after the first hit and before the second. The hero then has 99,950 left.
        engine.advanceSeconds(1.05);
        const float afterFirst = scene->gf_hp;
        EXPECT_FLOAT_EQ(afterFirst, kHeroHp - kAttack);
        EXPECT_TRUE(scene->gb_stop);
        if (calledOff) stunner.gb_attack = false;  // the booster clears it
        engine.advanceSeconds(0.5);
        // The second hit brings the hero to 99,900. If gb_attack was cleared in between, the
        // health stays at 99,950, but the sequence still runs out and the stunner walks again.
        EXPECT_FLOAT_EQ(scene->gf_hp, calledOff ? afterFirst : kHeroHp - 2 * kAttack);
        EXPECT_FALSE(stunner.gb_act);
        EXPECT_EQ(spine(stunner)->getCurrentAnimation(0), "Mv");
    }
}

TEST_F(EnemyBehaviourTest, AGrabberHoldsOnDrainingEveryThirteenthFrameUntilTheThirdJump) {
    buildMode();
    Enemy& grabber = spawn(21, {600, 300});
    touchHero(grabber);
    // Fixes the random draw, so that the exact height of the hold can be checked below.
    random->setValues({30});
    grabber.gb_attack = true;
    grabber.update();
    EXPECT_TRUE(grabber.gb_skill) << "caught";
    EXPECT_FLOAT_EQ(scene->gf_hp, kHeroHp - kAttack);
    EXPECT_TRUE(scene->gp_blood->isVisible());
    EXPECT_TRUE(scene->gp_status[3]->isVisible());
    EXPECT_EQ(scene->gp_status[3]->getPosition(), (gn::Vec2{115, 155})) << "the first icon shown";
    EXPECT_FLOAT_EQ(holder(grabber)->getPositionY(), 270);
    EXPECT_FLOAT_EQ(holder(grabber)->getRotation(), 10);
    EXPECT_EQ(spine(grabber)->getCurrentAnimation(1), "Ak");

    // A hero who stands still: a hold tick on the 13th frame, and every 13th after.
    int ticks = 0;
    // 39 frames are three periods of 13, so the ticks fall on frames 13, 26 and 39 and take 7
    // each.
    for (int frame = 1; frame <= 39; ++frame) {
        const float before = scene->gf_hp;
        // The hold is meant to last through the loop, so the boxes must keep touching; the test
        // stops at the first frame where they do not.
        ASSERT_TRUE(grabber.monRect().intersectsRect(scene->valtrixRect())) << frame;
        grabber.update();
        if (scene->gf_hp < before) {
            ++ticks;
            EXPECT_EQ(frame % 13, 0) << frame;
            EXPECT_FLOAT_EQ(before - scene->gf_hp, 7);
        }
    }
    EXPECT_EQ(ticks, 3);

    // Three jumps: up, then down; each counts once, as it comes down; the third shakes it off.
    const std::array<float, 4> heights{40, 80, 40, 0};
    for (int jump = 1; jump <= 3; ++jump) {
        for (std::size_t i = 0; i < heights.size(); ++i) {
            scene->gp_valtrixLayer->setPositionY(heights[i]);
            grabber.update();
            // It rides along, until it lets go on the way down of the third jump.
            if (jump < 3 || i < 3) {
                EXPECT_FLOAT_EQ(holder(grabber)->getPositionY(), 270 + heights[i]);
            }
        }
        // gi_frame at 100 or more marks the release. It must be reached on the third jump and not
        // before.
        EXPECT_EQ(grabber.gi_frame >= 100, jump == 3) << jump;
    }
    EXPECT_FALSE(scene->gp_blood->isVisible());
    EXPECT_FALSE(scene->gp_status[3]->isVisible());
    const float released = scene->gf_hp;
    // A whole period of 13 frames, in which a grabber still holding on would have ticked once.
    for (int frame = 0; frame < 13; ++frame) grabber.update();
    EXPECT_FLOAT_EQ(scene->gf_hp, released) << "no tick after the release";
    // Thrown off in 0.3 s, then its death's tumble of 0.7 s.
    engine.advanceSeconds(1.1);
    EXPECT_FALSE(grabber.gb_active) << "it dies once it has been thrown off";
}

TEST_F(EnemyBehaviourTest, TheHoldIconGoesBehindTheIconsShownAndStaysWhereItIs) {
    buildMode();
    scene->gp_status[0]->setVisible(true);
    scene->gp_status[2]->setVisible(true);
    Enemy& grabber = spawn(1021, {600, 300});
    touchHero(grabber);
    grabber.gb_attack = true;
    grabber.update();
    // Icons start at x 115 and stand 40 apart. Two are shown already, so this one goes to 115 + 2
    // x 40 = 195.
    EXPECT_EQ(scene->gp_status[3]->getPosition(), (gn::Vec2{195, 155}));
    scene->gp_status[0]->setVisible(false);
    // Runs one full hold period, including its tick, to show that the tick does not place the icon
    // anew after a gap has opened before it.
    for (int frame = 0; frame < 13; ++frame) grabber.update();
    EXPECT_EQ(scene->gp_status[3]->getPosition(), (gn::Vec2{195, 155})) << "a shown icon is left in place";
}

TEST_F(EnemyBehaviourTest, BossesDashToTheirStationsAndBackWhenTheyDriftPastTheirMark) {
    struct Case {
        int kind;
        gn::Vec2 launchAt;
        float station;
        float mark;
        const char* sound;
    };
    // A boss stops at its station, and going beyond its mark sends it back there. Kinds from 1101
    // on share both numbers with their counterparts from 101 on.
    const Case cases[] = {
        {101, {1400, 173}, 700, 1100, "ME03.wav"},  {1101, {1400, 173}, 700, 1100, "ME03.wav"},
        {102, {1800, 400}, 1000, 1300, "ME04.wav"}, {1102, {1800, 460}, 1000, 1300, "ME04.wav"},
        {103, {1400, 100}, 1050, 1350, "ME03.wav"}, {104, {1400, 400}, 850, 1200, "ME12.wav"},
        {1104, {1800, 400}, 850, 1200, "ME12.wav"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        buildMode();
        audio->clearCalls();
        // Launched directly and not through spawn(), which would stop the very dash under test.
        Enemy& boss = *scene->gv_enemies[0];
        MonsterStatBlock block = stats();
        // With the hero in reach from everywhere, a missing attack can only be due to the dash.
        block.gf_monRange = 5000;  // in reach anywhere
        boss.launch(row.kind, row.launchAt, 1.0f, block);
        EXPECT_TRUE(boss.gb_dash);
        EXPECT_TRUE(played(row.sound));
        boss.update();
        EXPECT_FALSE(boss.gb_attack) << "no attack while it dashes";
        engine.advanceSeconds(0.85);
        EXPECT_FLOAT_EQ(holder(boss)->getPositionX(), row.station);
        EXPECT_FLOAT_EQ(holder(boss)->getPositionY(), row.launchAt.y);
        EXPECT_FALSE(boss.gb_dash);

        // Pushed right past its mark, it dashes back; at the mark itself it does not.
        scene->gf_scrollSpeed = 0;
        // Together with the stopped scroll this keeps update() from moving the boss, so it is
        // tested exactly at its mark and then 1 beyond it.
        boss.gf_speed = 0;
        boss.gb_attack = true;  // keep it from striking
        holder(boss)->setPositionX(row.mark);
        boss.update();
        EXPECT_FALSE(boss.gb_dash);
        holder(boss)->setPositionX(row.mark + 1);
        boss.update();
        EXPECT_TRUE(boss.gb_dash);
        engine.advanceSeconds(0.85);
        EXPECT_FLOAT_EQ(holder(boss)->getPositionX(), row.station);
    }
}

TEST_F(EnemyBehaviourTest, ABossWindsUpStrikesAndStepsBackByStage) {
    struct Case {
        int kind;
        int stage;
        float windUp;
        bool hurtsAtWindUp;
        bool hurtsAtStrike;
        bool knocks;
        const char* stepSound;
        float stepDelay;
        float step;
    };
    // Kind 103 hurts in the frame that starts its wind-up, while 101 and 1104 hurt at the strike.
    // Kind 102 does neither within the time watched. Only the first boss waits, 0.3 s, before it
    // steps back, and its step is 100 instead of 300.
    const Case cases[] = {
        {101, 1, 0.4f, false, true, true, "ME05.wav", 0.3f, 100},
        {102, 2, 0.63f, false, false, false, "ME08.wav", 0, 300},
        {103, 3, 0.525f, true, false, true, "ME05.wav", 0, 300},
        {1104, 4, 0.6f, false, true, true, "ME13.wav", 0, 300},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        buildMode();
        scene->gi_stage = row.stage;
        Enemy& boss = spawn(row.kind, {heroX() + 50, 300});
        boss.update();
        ASSERT_TRUE(boss.gb_attack);
        EXPECT_EQ(spine(boss)->getCurrentAnimation(0), "Ak");
        EXPECT_EQ(heroHurt(), row.hurtsAtWindUp);
        // Stops 0.05 s before the strike is due, and the next advance ends 0.05 s after it, so the
        // strike is held to a window of 0.1 s.
        engine.advanceSeconds(row.windUp - 0.05);
        EXPECT_FALSE(boss.gb_act);
        audio->clearCalls();
        const float beforeStrike = scene->gf_hp;
        // Taken before the strike, so the step back is measured from where the boss stood when it
        // struck.
        const float struckAt = holder(boss)->getPositionX();
        engine.advanceSeconds(0.1);
        EXPECT_TRUE(boss.gb_act) << "struck";
        EXPECT_EQ(scene->gf_hp < beforeStrike, row.hurtsAtStrike);
        EXPECT_EQ(scene->gb_knock, row.knocks);
        EXPECT_TRUE(played(row.stepSound));
        EXPECT_EQ(spine(boss)->getCurrentAnimation(0), "Mv");
        engine.advanceSeconds(row.stepDelay + 0.5);
        EXPECT_NEAR(holder(boss)->getPositionX(), struckAt + row.step, 1);
        EXPECT_FALSE(boss.gb_act);
        EXPECT_FALSE(boss.gb_attack);
    }
}

TEST_F(EnemyBehaviourTest, ADyingBossInTheLastWavesDriftsAndIsDashTestedButStartsNoAttack) {
    buildMode();
    scene->gi_subStage = 4;
    Enemy& boss = spawn(101, {1090, 173});
    boss.gb_boss = true;
    boss.gb_dead = boss.gb_bossDead = true;
    // Puts the hero in reach, so that a missing attack follows from the dying state and not from
    // the distance.
    boss.gf_range = 5000;
    scene->gf_scrollSpeed = 20;
    boss.update();
    // 1090 + 20 = 1110: the full scroll without the boss's own speed of 3, which would have given
    // 1107. This also takes it past its mark at 1100.
    EXPECT_FLOAT_EQ(holder(boss)->getPositionX(), 1110) << "with the scroll";
    EXPECT_TRUE(boss.gb_dash) << "past its mark: it dashes back";
    EXPECT_FALSE(boss.gb_attack);
    engine.advanceSeconds(0.85);
    boss.update();
    EXPECT_FALSE(boss.gb_attack) << "a dying boss starts no attack";

    // Outside the last waves it stands while it dies, and is still dash-tested.
    scene->gi_subStage = 2;
    // Beyond the mark from the start. In sub-stage 2 the scroll of 20 must not move it, yet the
    // dash must still begin.
    holder(boss)->setPositionX(1150);
    boss.update();
    EXPECT_FLOAT_EQ(holder(boss)->getPositionX(), 1150);
    EXPECT_TRUE(boss.gb_dash);
}

TEST_F(EnemyBehaviourTest, TheShieldBossIgnoresTheHeroDuringItsSkillAndStandsUpAfterItsFall) {
    buildMode();
    Enemy& boss = spawn(103, {heroX() + 20, 300});
    boss.gb_boss = true;
    boss.gb_skill = true;
    // The hero is only 20 away, well in reach, so it is the running skill that holds the attack
    // back.
    boss.update();
    EXPECT_FALSE(boss.gb_attack);
    EXPECT_FALSE(heroHurt());

    boss.gb_bossDown = true;
    boss.gf_speed = 0;
    // Speed base and full shield get values that differ from the current ones, so the checks show
    // that BossDown() restores the speed from gf_speedBase and the shield from gf_shieldMax.
    boss.gf_speedBase = 4;
    boss.gf_shield = 0;
    boss.gf_shieldMax = 900;
    // Whatever its name suggests, the call ends the fallen state: it clears gb_bossDown at once,
    // and a motion of about half a second brings the boss from 300 to its height of 100.
    boss.BossDown();
    EXPECT_FALSE(boss.gb_bossDown);
    EXPECT_FLOAT_EQ(boss.gf_speed, 4);
    EXPECT_FLOAT_EQ(boss.gf_shield, 900);
    engine.advanceSeconds(0.55);
    EXPECT_FLOAT_EQ(holder(boss)->getPositionY(), 100);
}

}  // namespace
}  // namespace gravenook::test
