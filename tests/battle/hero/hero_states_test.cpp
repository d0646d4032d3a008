// The hero's states: the look and the scroll speed that follows it, the jump, the two
// knock-backs with the eased throw and its damage ticks, the stun and the burn with their
// icons, and the hit box that rises with the jump.
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

// Puts the hero into each state by its own call and reads the result after measured steps of the
// engine clock. valtrixState picks the look from the attack and skill flags and sets the scroll
// speed, at once for firing and after a delay for running. Jumps move the hero's layer, while
// knock-backs move the hero inside it, so both can run together. Stun, burn and slow share the row
// of icons in gp_status, and the barrier flag cancels the harm of a stun, a burn or a throw. Tests
// start from ready(), which fixes the speeds and the health.
class HeroStatesTest : public HeroTest {
protected:
    // The speeds are chosen so that the sums differ: running gives 5 + 2 + 1 = 8 and firing 3 + 2
    // + 1 = 6. The slow is cleared, as it would be subtracted from either sum.
    GameScene* ready() {
        GameScene* scene = buildFor();
        scene->gf_runSpeed = 5;
        scene->gf_fireRunSpeed = 3;
        scene->gf_boosterAdd = 2;
        scene->gf_itemSpeedAdd = 1;
        scene->gf_slow = 0;
        scene->gf_maxHp = scene->gf_hp = 5000;
        scene->gi_knightState = GameScene::kKnightAlive;
        return scene;
    }
    // The hero's look is the animation on track 0, read by its name.
    static std::string look(const GameScene& scene) { return scene.gp_valtrix->getCurrentAnimation(0); }
};

TEST_F(HeroStatesTest, FireShowsTheAttackLookAtOnceAndTheRunningSpeedFollowsTheReleaseLater) {
    GameScene* scene = ready();
    scene->gb_attack = true;
    scene->valtrixState();
    EXPECT_EQ(look(*scene), "Ak");
    EXPECT_FLOAT_EQ(scene->gp_valtrix->getTimeScale(), 1.0f);
    EXPECT_TRUE(scene->gp_weapon->isVisible());
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 3 + 2 + 1);

    scene->gb_attack = false;
    scene->valtrixState();
    EXPECT_EQ(look(*scene), "Mv");
    EXPECT_FLOAT_EQ(scene->gp_valtrix->getTimeScale(), 1.3f);
    EXPECT_FALSE(scene->gp_weapon->isVisible());
    // Still inside the 0.15 s delay: the look has already changed to running while the world keeps
    // the firing speed.
    engine.advanceSeconds(0.1);
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 6) << "the firing speed holds for 0.15 s";
    // Firing again within the 0.15 s cancels the change.
    scene->gb_attack = true;
    scene->valtrixState();
    // The first release would have taken effect 0.05 s into this step, so a speed still at 6 shows
    // that the pending change was dropped.
    engine.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 6);
    scene->gb_attack = false;
    scene->valtrixState();
    engine.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 5 + 2 + 1);

    // A slowing trap's cut comes off, with its icon.
    scene->gf_slow = 4;
    // Calling the delayed step directly applies the speed without the wait: 8 - 4 = 4.
    scene->valtrixStateRun(0);
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 4);
    EXPECT_TRUE(scene->gp_status[0]->isVisible());
    scene->gf_slow = 0;
    scene->valtrixStateRun(0);
    EXPECT_FALSE(scene->gp_status[0]->isVisible());

    // The skill turns the gun level; Cavalis fires it with its own look.
    scene->gp_weapon->setRotation(30);
    // The attack flag is off here, so the skill alone is enough to bring the firing look.
    scene->gb_skill = true;
    scene->valtrixState();
    EXPECT_FLOAT_EQ(scene->gp_weapon->getRotation(), 0);
    EXPECT_EQ(look(*scene), "Ak");
    // Only the hero's number changes on the live scene; the next valtrixState reads it afresh.
    scene->gi_valtrixNum = 5;
    scene->valtrixState();
    EXPECT_EQ(look(*scene), "Ak2");
}

TEST_F(HeroStatesTest, AJumpLiftsTheHeroLayerOnceAtATimeAndLandsWithTheButton) {
    GameScene* scene = ready();
    scene->gf_jumpTime = 0.6f;
    scene->gf_jumpHeight = 200;
    const int jumps = scene->gi_achvNum[6];
    scene->JumpIn();
    EXPECT_FALSE(scene->gp_jumpButton->isVisible());
    EXPECT_FALSE(scene->gp_dust->isVisible());
    EXPECT_EQ(scene->gi_achvNum[6], jumps + 1);
    scene->JumpIn();
    EXPECT_EQ(scene->gi_achvNum[6], jumps + 1) << "no jump while one runs";
    // Half of the 0.6 s jump, its highest point. The tolerance of 5 allows for the engine moving
    // in whole frames.
    engine.advanceSeconds(0.3);
    EXPECT_NEAR(scene->gp_valtrixLayer->getPositionY(), 200, 5);
    EXPECT_GT(scene->gp_jump->getOpacity(), 0) << "the jump's puff";
    // Now 0.65 s after the start, so the jump is over and the layer is back on the ground exactly.
    engine.advanceSeconds(0.35);
    EXPECT_FLOAT_EQ(scene->gp_valtrixLayer->getPositionY(), 0);
    EXPECT_TRUE(scene->gp_jumpButton->isVisible());
    EXPECT_TRUE(scene->gp_dust->isVisible());

    // No jump during a knock-back.
    scene->gb_knock = true;
    // The button staying visible is the proof that nothing started, since a jump hides it at once.
    scene->JumpIn();
    EXPECT_TRUE(scene->gp_jumpButton->isVisible());
}

TEST_F(HeroStatesTest, AKnockBackHopsTheHeroBackAndAKnockBackInAJumpShowsTheButtonInTheAir) {
    GameScene* scene = ready();
    scene->gf_jumpTime = 1.0f;
    scene->gf_jumpHeight = 200;
    scene->JumpIn();
    engine.advanceSeconds(0.2);
    // The knock comes 0.2 s into a 1 s jump. The jump goes on, because it moves the layer and the
    // knock moves the hero within it.
    scene->valtrixKnock();
    EXPECT_TRUE(scene->gb_knock);
    EXPECT_FALSE(scene->gp_dust->isVisible());
    engine.advanceSeconds(0.1);
    EXPECT_LT(scene->gp_valtrix->getPositionX(), 120) << "eased: most of the way at once";
    // The knock is 0.32 s old and its flag is down, while the jump is at 0.52 s, close to its top.
    // The button is back before the landing.
    engine.advanceSeconds(0.22);
    EXPECT_FALSE(scene->gb_knock);
    EXPECT_TRUE(scene->gp_jumpButton->isVisible());
    EXPECT_GT(scene->gp_valtrixLayer->getPositionY(), 50) << "still in the air";
    engine.advanceSeconds(0.12);
    // Checked 0.44 s after the knock. The position is the hero's own within the layer, so the
    // running jump does not disturb it.
    EXPECT_EQ(scene->gp_valtrix->getPosition(), (gn::Vec2{170, 168}));
    EXPECT_EQ(look(*scene), "Mv");
}

TEST_F(HeroStatesTest, ALiftingKnockBackDealsFourQuartersAlongItsEasedThrow) {
    GameScene* scene = ready();
    // Defence works as a percentage: each quarter of 1000 is 250, less 20 percent is 200, so four
    // ticks take the health from 5000 to 4200.
    scene->abilityUN_defense = 20;
    scene->valtrixKnock2(1000);
    EXPECT_TRUE(scene->gb_knock);
    // Exponential ease-out over 0.8 s: the quarters land at about 0.033, 0.08, 0.16 and 0.8 s.
    struct Tick {
        double at;
        float hp;
    };
    // The samples fall between the quarters. The first three ticks are over by 0.2 s, and the long
    // gap to 0.75 s shows that the last waits for the end of the throw.
    const Tick ticks[] = {{0.02, 5000}, {0.05, 4800}, {0.1, 4600}, {0.2, 4400}, {0.75, 4400}, {0.85, 4200}};
    double now = 0;
    for (const Tick& tick : ticks) {
        engine.advanceSeconds(tick.at - now);
        now = tick.at;
        EXPECT_FLOAT_EQ(scene->gf_hp, tick.hp) << "at " << tick.at;
    }
    // The log holds the quarter before defence, 250, although only 200 is taken from the health.
    EXPECT_EQ(engine.countLogged("valtrixKnock2Demege = 250.000000"), 4);
    EXPECT_FALSE(scene->gb_knock);
    engine.advanceSeconds(0.15);
    EXPECT_EQ(scene->gp_valtrix->getPosition(), (gn::Vec2{170, 168}));

    // Under the barrier the throw still moves the hero; its ticks hurt nothing.
    scene->gb_barrier = true;
    scene->valtrixKnock2(1000);
    engine.advanceSeconds(0.3);
    EXPECT_NE(scene->gp_valtrix->getPosition(), (gn::Vec2{170, 168}));
    engine.advanceSeconds(0.7);
    EXPECT_FLOAT_EQ(scene->gf_hp, 4200);
}

TEST_F(HeroStatesTest, AStunStopsTheWorldAndItsFirstEndRestoresTheRunningSpeed) {
    GameScene* scene = ready();
    // A booster of 4 would make the restored speed 10, so the expected 6 shows clearly that it is
    // left out.
    scene->gf_boosterAdd = 4;
    scene->knight_Stop(1.0f);
    EXPECT_TRUE(scene->gb_stop);
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 0);
    EXPECT_TRUE(scene->gp_status[2]->isVisible());
    scene->gb_attack = true;
    scene->valtrixState();
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 0) << "nothing moves the world while stunned";
    engine.advanceSeconds(0.5);
    scene->knight_Stop(1.0f);
    // The clock is at 1.02 s: past the end of the first stun, but before the second, started at
    // 0.5 s, would end at 1.5 s.
    engine.advanceSeconds(0.52);
    EXPECT_FALSE(scene->gb_stop) << "the first end ends it";
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 5 + 1) << "the running base, without the booster";
    EXPECT_FALSE(scene->gp_status[2]->isVisible());

    scene->gb_barrier = true;
    scene->knight_Stop(1.0f);
    EXPECT_FALSE(scene->gb_stop);
    EXPECT_FLOAT_EQ(scene->gf_scrollSpeed, 6);
}

TEST_F(HeroStatesTest, ABurnTicksEveryFifthOfASecondAndASecondBurnAddsToIt) {
    struct Case {
        float seconds;
        int ticks;
    };
    GameScene* scene = ready();
    // One second gives 6 ticks and not 5, because repeated subtraction of 0.2 leaves a tiny rest
    // above zero that buys one more. Over two seconds the rounding falls the other way and the
    // count is 10.
    for (const Case& row : {Case{1.0f, 6}, Case{2.0f, 10}}) {
        SCOPED_TRACE(row.seconds);
        scene->gf_hp = 5000;
        scene->knight_fire(row.seconds, 10);
        EXPECT_TRUE(scene->gp_burn->isVisible());
        EXPECT_TRUE(scene->gp_status[1]->isVisible());
        // The extra second leaves room for that additional tick before the end is checked.
        engine.advanceSeconds(row.seconds + 1.0);
        EXPECT_FLOAT_EQ(scene->gf_hp, 5000 - 10.0f * static_cast<float>(row.ticks));
        EXPECT_FALSE(scene->gp_burn->isVisible());
        EXPECT_FALSE(scene->gp_status[1]->isVisible());
        EXPECT_FALSE(scene->isScheduled(&GameScene::knight_fireEnd));
        // Must return to zero, since a new burn adds its damage to this field.
        EXPECT_FLOAT_EQ(scene->gf_burnDamage, 0);
    }

    // A second burn during the first: its time and its damage per tick add up.
    scene->gf_hp = 5000;
    scene->knight_fire(1.0f, 10);
    // Two ticks of 10 have fallen, at 0.2 and 0.4 s. After the second burn the next tick costs 10
    // + 10 = 20, from 4980 to 4960.
    engine.advanceSeconds(0.41);
    EXPECT_FLOAT_EQ(scene->gf_hp, 4980);
    scene->knight_fire(1.0f, 10);
    engine.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(scene->gf_hp, 4960);
    engine.advanceSeconds(3);
    EXPECT_FALSE(scene->gp_burn->isVisible());
    scene->gf_hp = 5000;
    scene->knight_fire(0.2f, 10);  // 0.2 in single less 0.2 in double leaves a hair: two ticks
    engine.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(scene->gf_hp, 4980) << "the next burn starts from its own damage";

    // Under the barrier a burn counts its time without hurting.
    scene->gb_barrier = true;
    scene->knight_fire(1.0f, 10);
    engine.advanceSeconds(1.5);
    EXPECT_FLOAT_EQ(scene->gf_hp, 4980);
    EXPECT_FALSE(scene->gp_burn->isVisible());
}

TEST_F(HeroStatesTest, StatusIconsLineUpInTheOrderTheyAppear) {
    GameScene* scene = ready();
    scene->knight_fire(5, 1);
    EXPECT_EQ(scene->gp_status[1]->getPosition(), (gn::Vec2{115, 155}));
    scene->gf_slow = 1;
    // An icon is placed 40 to the right for every icon already shown: 115 for the first, 155 with
    // the burn visible.
    scene->valtrixStateRun(0);
    EXPECT_EQ(scene->gp_status[0]->getPosition(), (gn::Vec2{155, 155}));
    // The slow icon is itself visible by now and counts too, so its place becomes 115 + 2 * 40 =
    // 195.
    scene->valtrixStateAttack();
    EXPECT_EQ(scene->gp_status[0]->getPosition(), (gn::Vec2{195, 155})) << "placed again while shown";
    scene->knight_Stop(5);
    EXPECT_EQ(scene->gp_status[2]->getPosition(), (gn::Vec2{195, 155}));
}

TEST_F(HeroStatesTest, TheHitBoxStandsOneBodyAboveTheLayerAndRisesWithTheJump) {
    GameScene* scene = ready();
    // The expected box is derived from the skeleton's own bounds, so the test does not depend on
    // the artwork's size.
    const gn::Size body = scene->gp_valtrix->getBoundingBox().size;
    const gn::Rect box = scene->valtrixRect();
    EXPECT_FLOAT_EQ(box.origin.x, 170 - 50);
    EXPECT_FLOAT_EQ(box.origin.y, body.height);
    EXPECT_FLOAT_EQ(box.size.width, body.width / 2);
    EXPECT_FLOAT_EQ(box.size.height, body.height);
    scene->gp_valtrixLayer->setPositionY(120);
    EXPECT_FLOAT_EQ(scene->valtrixRect().origin.y, 120 + body.height);
}

}  // namespace
}  // namespace gravenook::test
