// The hero's gun: the aim, the shot's muzzle and velocity per hero, the magazine's counter, the
// automatic reload and the manual one that cancels it, fire held back by the skill, the fire and
// lock-on timers, auto mode's choice of target, and the tutorial's first empty magazine.
#include "battle/hero/HeroTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gravenook::test {
namespace {

// Checks the gun from trigger to bullet by calling the scene's own handlers and moving the engine
// clock by hand. A tick of tanShot spends from gi_ammo and takes bullets out of the pool in
// gv_bullets, while AttackIn and AttackOut start and stop the timer that repeats it. An empty
// magazine leads to a delayed refill, which ReloadIn replaces, and autoMode presses or releases
// the trigger by what stands in gv_enemies. Tests start from armed(), whose round numbers make the
// expected damage, counts and delays easy to work out.
class GunTest : public HeroTest {
protected:
    // The magazine is 30.7 on purpose, so that a refill shows whether the fraction is dropped. One
    // shot falls every 0.25 - 0.05 = 0.20 s. The audio log is cleared last, so sounds made while
    // building the scene never enter a test's count.
    GameScene* armed(int hero = 1) {
        GameScene* scene = buildFor(hero);
        scene->gf_attack = 60;
        scene->gf_magazine = 30.7f;
        scene->gi_ammo = 30;
        scene->gf_fireTime = 0.25f;
        scene->gf_fireBonus = 0.05f;
        audio->clearCalls();
        return scene;
    }
    // Counts exact file names logged since the last clearCalls, so a test that wants a fresh count
    // must clear the log first.
    std::size_t played(const std::string& effect) const {
        const auto effects = audio->effectsPlayed();
        return static_cast<std::size_t>(std::count(effects.begin(), effects.end(), effect));
    }
    // Returns active bullets in pool order. The pointers are borrowed from the scene's pool, and a
    // bullet stays in later results until it is reset or ends its flight.
    static std::vector<Bullet*> flying(const GameScene& scene) {
        std::vector<Bullet*> shots;
        for (const auto& bullet : scene.gv_bullets) {
            if (bullet->gb_active) shots.push_back(bullet.get());
        }
        return shots;
    }
    // The red counter, its marker and the reload hint.
    static std::array<const gn::Node*, 3> lowAmmoMarks(const GameScene& scene) {
        return {scene.gp_ammoNumberRed.get(), scene.gp_ammoLow.get(), scene.gp_reloadAni.get()};
    }
    static gn::Vec2 at(const Bullet& shot) { return shot.gp_sprite.get()->getPosition(); }
};

// Muzzle and velocity values come from float products of a sine or cosine, so they are compared
// within 0.01 and not exactly.
void expectNear(gn::Vec2 actual, gn::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(GunTest, TheGunTurnsToTheAimAndShootsFromItsMuzzleAlongIt) {
    GameScene* scene = armed();
    scene->weaponRotation({900, 268});  // level with the pivot 100 above the hero's feet
    EXPECT_FLOAT_EQ(scene->gp_weapon->getRotation(), 0);
    scene->tanShot(0);
    std::vector<Bullet*> shots = flying(*scene);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->gi_kind, kShotValtrix);
    EXPECT_EQ(shots[0]->gi_type, kTypeSingle);
    EXPECT_FLOAT_EQ(shots[0]->gf_damage, 60);
    // The hero's feet are at (170, 168). The level barrel adds its 150 length to x only, giving a
    // muzzle at (340, 286).
    expectNear(at(*shots[0]), {170 + 150 + 20, 168 + 110 + 8});
    expectNear(shots[0]->gt_velocity, {17.16f, 0});
    // Returns the first bullet to the pool; otherwise the next flying() would list two shots and
    // shots[0] could be the old one.
    shots[0]->reset();

    // Up and to the right at 45 degrees, from a hero in the air: the pivot does not rise.
    scene->gp_valtrixLayer->setPositionY(100);
    // From the fixed pivot (170, 268) this aim is 200 right and 200 up, which is 45 degrees. A
    // pivot that rose with the layer would be at y 368 and give about 27 degrees.
    scene->weaponRotation({370, 468});
    // Rotation is clockwise in the engine, so a barrel pointing up has a negative angle.
    EXPECT_NEAR(scene->gp_weapon->getRotation(), -45, 0.001f);
    scene->tanShot(0);
    shots = flying(*scene);
    ASSERT_EQ(shots.size(), 1u);
    const float c = std::sqrt(0.5f);
    // The two axes have their own speeds, 17.16 and 15.6, so at 45 degrees the velocity is about
    // (12.13, 11.03) and not equal on both axes.
    expectNear(shots[0]->gt_velocity, {17.16f * c, 15.6f * c});
    // Unlike the pivot, the muzzle does take the layer's 100: about (296.07, 492.07).
    expectNear(at(*shots[0]), {170 + 150 * c + 20, 168 + 150 * c + 110 + 100 + 8});
}

TEST_F(GunTest, CavalisSpendsOneShotOnTwoHalfPelletsFortyApart) {
    GameScene* scene = armed(5);
    scene->weaponRotation({900, 268});
    scene->tanShot(0);
    EXPECT_EQ(scene->gi_ammo, 29);
    const std::vector<Bullet*> shots = flying(*scene);
    ASSERT_EQ(shots.size(), 2u);
    // The pellets start at y 298 and 258, so a level shot covers a band 40 high.
    expectNear(at(*shots[0]), {320, 168 + 110 + 20});
    expectNear(at(*shots[1]), {320, 168 + 110 + 20 - 40});
    // The attack of 60 is split in two, so a target hit by both pellets takes the same base damage
    // as from a single shot.
    for (const Bullet* shot : shots) EXPECT_FLOAT_EQ(shot->gf_damage, 30);
    EXPECT_EQ(played("CE08.wav"), 1u);
}

TEST_F(GunTest, TheCounterTurnsRedAtTenShotsLeftAndAFullPoolStillSpendsTheShot) {
    GameScene* scene = armed();
    scene->gi_ammo = 12;
    // The achievement counter may hold a value already, so the test compares its growth and not
    // its total.
    const int ticks = scene->gi_achvNum[4];
    scene->tanShot(0);
    EXPECT_EQ(scene->gp_ammoNumber->getString(), "11");
    EXPECT_TRUE(scene->gp_ammoNumber->isVisible());
    for (const gn::Node* mark : lowAmmoMarks(*scene)) EXPECT_FALSE(mark->isVisible());
    // This tick takes the counter from 11 to 10, the first value shown in red; the white label is
    // hidden in the same step.
    scene->tanShot(0);
    EXPECT_EQ(scene->gp_ammoNumberRed->getString(), "10");
    EXPECT_FALSE(scene->gp_ammoNumber->isVisible());
    for (const gn::Node* mark : lowAmmoMarks(*scene)) EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(scene->gi_achvNum[4], ticks + 2);
    EXPECT_EQ(played("CE07.wav"), 2u);

    // All 100 shots in flight: the tick sounds and spends, and nothing more flies.
    for (const auto& bullet : scene->gv_bullets)
        bullet->fire(kShotValtrix, kTypeSingle, 1, {500, 300}, {0, 0});
    // The loop above has also relaunched the two bullets already in flight, so the pool has no
    // free entry. Ammunition still goes from 10 to 9 with the usual shot sound.
    scene->tanShot(0);
    EXPECT_EQ(scene->gi_ammo, 9);
    EXPECT_EQ(played("CE07.wav"), 3u);
}

TEST_F(GunTest, AnEmptyMagazineClicksOnEveryTickAndRefillsOnceAfterOnePointFourSeconds) {
    GameScene* scene = armed();
    scene->gi_ammo = 0;
    // Three ticks with no time between them: each one clicks, but only the first may start a
    // reload, or the button would run several delayed refills.
    for (int i = 0; i < 3; ++i) scene->tanShot(0);
    EXPECT_EQ(played("CE03.wav"), 3u);
    EXPECT_TRUE(scene->gb_reload);
    EXPECT_TRUE(flying(*scene).empty());
    EXPECT_EQ(scene->gp_reloadButton->getNumberOfRunningActions(), 1u) << "one automatic reload";
    // The two steps bracket the 1.4 s delay: nothing at 1.35 s, refilled by 1.45 s.
    engine.advanceSeconds(1.35);
    EXPECT_EQ(scene->gi_ammo, 0);
    engine.advanceSeconds(0.1);
    EXPECT_EQ(scene->gi_ammo, 30) << "the integer part of the magazine";
    EXPECT_FALSE(scene->gb_reload);
    EXPECT_EQ(played("CE02.wav"), 1u);
    EXPECT_TRUE(scene->gp_ammoNumber->isVisible());
    EXPECT_EQ(scene->gp_ammoNumber->getString(), "30");
}

TEST_F(GunTest, AManualReloadRefillsAtOnceAndDropsTheAutomaticOne) {
    GameScene* scene = armed();
    scene->gi_ammo = 0;
    scene->tanShot(0);
    // Well inside the 1.4 s delay, so the automatic refill is still pending when the player
    // reloads by hand.
    engine.advanceSeconds(0.5);
    scene->ReloadIn();
    EXPECT_EQ(scene->gi_ammo, 30);
    EXPECT_FALSE(scene->gb_reload);
    // A count other than 30 is needed here, since a late refill of a full magazine would go
    // unseen. The next step ends 2 s after the empty tick, past the 1.4 s mark.
    scene->gi_ammo = 5;
    engine.advanceSeconds(1.5);
    EXPECT_EQ(scene->gi_ammo, 5) << "the delayed refill never comes";
    EXPECT_EQ(played("CE02.wav"), 1u);
    EXPECT_FLOAT_EQ(scene->gp_reloadButton->getScale(), 1.0f) << "pulsed and back";
}

TEST_F(GunTest, FireHoldsItsTimersAndTheSkillSpendsNothing) {
    GameScene* scene = armed();
    scene->gt_aim = {800, 400};
    scene->AttackIn();
    EXPECT_TRUE(scene->gb_attack);
    EXPECT_EQ(scene->gi_ammo, 29) << "a shot at once";
    EXPECT_TRUE(scene->gp_weapon->isVisible());
    scene->AttackIn();
    EXPECT_EQ(scene->gi_ammo, 29) << "already firing";
    // Just past one interval of 0.20 s, so exactly one timed shot follows the immediate one.
    engine.advanceSeconds(0.21);
    EXPECT_EQ(scene->gi_ammo, 28) << "every fire time less its bonus";

    // Reticles 1, 2, ... at the aim point, each fading within half a second.
    gn::Sprite* first = scene->gp_lockOn[1].get();
    EXPECT_EQ(first->getPosition(), (gn::Vec2{800, 400}));
    EXPECT_EQ(scene->gi_lockOnFrame, 2);
    // The clock now stands at 1.01 s. Reticle 1 has had time to fade out, and the index has run on
    // from 2 through 9 to 0.
    engine.advanceSeconds(0.8);
    EXPECT_EQ(scene->gi_lockOnFrame, 0) << "after 9 comes 0";
    EXPECT_EQ(first->getOpacity(), 0);

    scene->gb_skill = true;
    const int ammo = scene->gi_ammo;
    const std::size_t shots = flying(*scene).size();
    // Long enough for at least two ticks at 0.20 s, so the unchanged ammunition proves that the
    // skill holds them back.
    engine.advanceSeconds(0.5);
    EXPECT_EQ(scene->gi_ammo, ammo);
    EXPECT_EQ(flying(*scene).size(), shots);
    EXPECT_TRUE(scene->isScheduled(&GameScene::tanShot)) << "the gun keeps its timer";

    scene->AttackOut();
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_FALSE(scene->isScheduled(&GameScene::tanShot));
    EXPECT_FALSE(scene->isScheduled(&GameScene::LockOn));
}

TEST_F(GunTest, AutoModeAimsAtTheLeftmostTargetInReachAndBossesFromTheirThresholds) {
    struct Monster {
        int kind;
        gn::Vec2 at;
        bool dead = false;
    };
    // The aim is compared only in rows that find a target; the others leave it at its default.
    struct Case {
        const char* what;
        std::vector<Monster> monsters;
        bool found;
        gn::Vec2 aim = {};
    };
    const Case cases[] = {
        {"a runner just in reach", {{1, {899, 200}}}, true, {899, 200}},
        {"a runner out of reach", {{1, {900, 200}}}, false},
        {"the leftmost, whatever the order",
         {{1, {700, 200}}, {3, {500, 180}}, {1, {600, 200}}},
         true,
         {500, 180}},
        {"a dying runner", {{1, {500, 200}, true}}, false},
        {"boss 104 from 800, aimed 150 up", {{104, {850, 200}}}, true, {850, 350}},
        {"boss 1102 too close", {{1102, {950, 200}}}, false},
        {"boss 102 blocks the boss chosen before it", {{101, {1000, 200}}, {102, {950, 200}}}, false},
        {"a runner is chosen after a boss", {{101, {1000, 200}}, {1, {400, 200}}}, true, {400, 200}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        restart();
        GameScene* scene = armed();
        // Monsters fill the pool in the order of the row, and autoMode's result can depend on that
        // order, as the rows with two bosses or a boss and a runner show.
        int index = 0;
        for (const Monster& monster : row.monsters) {
            RecordingEnemy& enemy = monsterAt(*scene, index++, monster.at, monster.kind);
            enemy.gb_dead = monster.dead;
        }
        scene->autoMode(0);
        EXPECT_EQ(scene->gb_attack, row.found);
        if (row.found) {
            EXPECT_EQ(scene->gt_aim, row.aim);
        }
        scene->AttackOut();
    }
}

TEST_F(GunTest, AutoModeStopsTheFireWithoutATargetOrShotsAndStartsTheReload) {
    GameScene* scene = armed();
    monsterAt(*scene, 0, {600, 200});
    scene->autoMode(0);
    ASSERT_TRUE(scene->gb_attack);
    // The target is still alive and in reach, so the empty magazine alone must stop the fire.
    scene->gi_ammo = 0;
    scene->autoMode(0);
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_TRUE(scene->gb_reload);
    engine.advanceSeconds(1.45);
    EXPECT_EQ(scene->gi_ammo, 30);
    scene->autoMode(0);
    EXPECT_TRUE(scene->gb_attack);
    // Now the magazine has shots and the target is the only thing missing, the other reason to
    // stop.
    scene->gv_enemies[0]->gb_dead = true;
    scene->autoMode(0);
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_FALSE(scene->isScheduled(&GameScene::tanShot));
}

TEST_F(GunTest, TheTutorialsFirstEmptyMagazineShowsTheReloadPage) {
    GameScene* scene = armed();
    scene->buildTutorialOverlay();
    scene->gi_tutorialStep = 1;
    scene->gi_ammo = 1;
    // The press fires the single shot at once, leaving the magazine empty with the fire timer
    // still running.
    scene->AttackIn();
    // The last shot is gone; the next tick comes while the player holds the finger down.
    gn::Director::shared().pause();
    // Here the empty tick moves the tutorial on in place of the automatic reload: it resumes the
    // director and releases the trigger as well.
    scene->tanShot(0);
    EXPECT_EQ(scene->gi_tutorialStep, 2);
    EXPECT_FALSE(gn::Director::shared().isPaused());
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_FALSE(scene->isScheduled(&GameScene::tanShot));
    EXPECT_FALSE(scene->gb_reload) << "the player reloads by hand";
    for (const char* hidden : {"Tutorial_Background01.png", "Tutorial_Text01.png", "Tutorial_Finger.png"}) {
        EXPECT_FALSE(engine.findByName(hidden)->isVisible()) << hidden;
    }
    for (const char* shown : {"Tutorial_Background02.png", "Tutorial_Text03.png"}) {
        EXPECT_TRUE(engine.findByName(shown)->isVisible()) << shown;
    }
    // Step 2 waits for the reload button: an empty tick does nothing at all.
    audio->clearCalls();
    scene->tanShot(0);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_FALSE(scene->gb_reload);
}

}  // namespace
}  // namespace gravenook::test
