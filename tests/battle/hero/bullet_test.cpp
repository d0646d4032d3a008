// The pooled shots: the damage roll's draws and critical rule, each kind's look, single shots
// hitting one monster and going, what they fly through, piercing shots' area ticks, the
// servants' hit rules and the return to the pool off screen.
#include "battle/BattleNodes.h"
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

using BulletTest = HeroTest;

// A spent shot's sprite is not removed but hidden and moved here; the single-shot test checks for
// this exact point.
constexpr gn::Vec2 kParked{250, 250};
// A runner standing at (600, 200) has its 100 x 100 body in (550..650, 200..300).
constexpr gn::Vec2 kRunnerFoot{600, 200};
// The middle of that body. A resting shot fired here overlaps the monster at once, so one update
// is enough to test a hit.
constexpr gn::Vec2 kRunnerBody{600, 250};

// The first draw, modulo 100, is critical when it is above 100 minus the chance: at a chance of
// 10, 91 passes and 90 does not, and at 0 even 99 fails. The second draw, modulo 6, adds that many
// percent and the third takes them away, so {0, 0, 5} turns 100 into 95. A critical roll is then
// multiplied by 2.5. The order of the draws is part of the rule, since the other tests script them
// by position.
TEST_F(BulletTest, TheDamageRollDrawsTheCriticalTestFirstThenTwoSpreads) {
    struct Case {
        std::vector<int> draws;
        float chance;
        bool critical;
        int shown;  // the value cut toward zero
    };
    const Case cases[] = {
        {{91, 5, 0}, 10, true, 262},  // 100 x 1.05 x 2.5 in single precision, just under 262.5
        {{90, 5, 0}, 10, false, 104},  {{0, 0, 5}, 10, false, 95},
        {{191, 6, 12}, 10, true, 250},  // each draw is taken modulo its range
        {{99, 3, 3}, 0, false, 100},   {{1, 2, 2}, 100, true, 250},
        {{0, 2, 2}, 100, false, 100},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.draws[0]);
        random->setValues(row.draws);
        // The count is compared because a plain roll must use up as many draws as a critical one;
        // otherwise later rolls would shift along the scripted values.
        const std::size_t before = random->draws();
        const DamageRoll roll = damageRoll(100, row.chance);
        EXPECT_EQ(random->draws() - before, 3u);
        EXPECT_EQ(roll.critical, row.critical);
        EXPECT_EQ(static_cast<int>(roll.value), row.shown);
    }
    random->setValues({91, 5, 0});
    // The cut to 262 above would also accept exactly 262.5, so this pins the single-precision
    // result that lies just below it.
    EXPECT_LT(damageRoll(100, 10).value, 262.5f);
}

// Dividing a critical roll by 2.5 brings it back to its spread, 95 to 105 for a base of 100; the
// extra 0.01 at each end allows for float rounding.
TEST_F(BulletTest, TheSeededGeneratorKeepsEveryRollWithinItsBounds) {
    gn::installRandom(std::make_unique<gn::StandardRandom>(20));
    int criticals = 0;
    for (int i = 0; i < 2000; ++i) {
        const DamageRoll roll = damageRoll(100, 10);
        const float spread = roll.critical ? roll.value / 2.5f : roll.value;
        EXPECT_GE(spread, 94.99f);
        EXPECT_LE(spread, 105.01f);
        criticals += roll.critical ? 1 : 0;
    }
    // 9 draws in 100 are critical at a chance of 10.
    EXPECT_GT(criticals, 120);
    // About 180 of the 2000 rolls should be critical, so the limits leave 60 on either side.
    EXPECT_LT(criticals, 240);
}

// The hero's own shot takes its image from gi_valtrixNum and a servant's from gi_unitSlot, so both
// are set before each fire. The super shots are told apart by their kind alone here.
TEST_F(BulletTest, EachKindFliesItsOwnLook) {
    cacheFrames({"Play_SuperAttackTan01_01.png", "Play_SuperAttackTan02_01.png", "at_ef01_UT021_01.png",
                 "skill01.png"});
    struct Case {
        int hero;
        int slot;
        int kind;
        const char* image;
        float scale;
    };
    const Case cases[] = {
        {1, 0, kShotValtrix, "tan01-hd.png", 1.0f},
        {4, 0, kShotValtrix, "tan04-hd.png", 1.0f},
        {6, 0, kShotValtrix, "tan06.png", 1.0f},
        {1, 0, kShotSuper1, "Play_SuperAttackTan01_01.png", 1.1f},
        {1, 0, kShotSuper2, "Play_SuperAttackTan02_01.png", 1.3f},
        {1, 7, kShotUnit, "at_ef01_UT021_01.png", 1.0f},
        {1, 12, kShotUnit, "Sv003_Tan.png", 1.5f},
        {1, 13, kShotUnit, "skill01.png", 1.0f},
    };
    GameScene* scene = buildFor();
    // Counted before the first fire. An equal count after eight fires on one entry shows that each
    // look added to the layer takes another one out.
    const std::size_t layerChildren = scene->gp_playLayer->getChildren().size();
    Bullet& shot = *scene->gv_bullets[0];
    for (const Case& row : cases) {
        SCOPED_TRACE(row.image);
        scene->gi_valtrixNum = row.hero;
        scene->gi_unitSlot = row.slot;
        shot.fire(row.kind, kTypeSingle, 10, {400, 400}, {0, 0});
        const gn::Sprite* sprite = shot.gp_sprite.get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(madeFrom(sprite), row.image);
        EXPECT_FLOAT_EQ(sprite->getScale(), row.scale);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_EQ(sprite->getPosition(), (gn::Vec2{400, 400}));
        EXPECT_EQ(sprite->getParent(), scene->gp_playLayer.get());
    }
    EXPECT_EQ(scene->gp_playLayer->getChildren().size(), layerChildren) << "each new look replaces the last";
}

// Both monsters stand on the same spot, so only their pool index decides which is hit: 3 comes
// before 5. With a critical chance of 0 and draws of 0 the roll leaves the 80 unchanged, in the
// damage dealt and in the number shown.
TEST_F(BulletTest, ASingleShotHitsTheFirstMonsterInPoolOrderOnceAndIsGone) {
    GameScene* scene = buildFor();
    scene->gf_critical = 0;
    RecordingEnemy& first = monsterAt(*scene, 3, kRunnerFoot);
    RecordingEnemy& second = monsterAt(*scene, 5, kRunnerFoot);
    random->setValues({0, 0, 0});
    const auto before = childrenOf(*scene);

    Bullet& shot = *scene->gv_bullets[0];
    // Taken before the fire on purpose: a handle from the entry's earlier life must stop resolving
    // once the entry is fired again, even though the object is the same.
    const auto handle = PoolHandle<Bullet>::of(shot);
    shot.fire(kShotValtrix, kTypeSingle, 80, kRunnerBody - gn::Vec2{10, 0}, {10, 0});
    EXPECT_EQ(handle.resolve(scene->gv_bullets), nullptr) << "firing is a new life of the entry";
    shot.update();

    EXPECT_EQ(first.hits, (std::vector<float>{80}));
    EXPECT_TRUE(second.hits.empty());
    EXPECT_FALSE(shot.gb_active);
    EXPECT_FALSE(shot.gp_sprite.get()->isVisible());
    EXPECT_EQ(shot.gp_sprite.get()->getPosition(), kParked);
    const auto numbers = only<gn::LabelAtlas>(addedSince(*scene, before));
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->getString(), "80");
}

TEST_F(BulletTest, SingleShotsPassTrapsDyingAndFarMonstersByButAreaTicksHitTraps) {
    GameScene* scene = buildFor();
    RecordingEnemy& trap = monsterAt(*scene, 0, kRunnerFoot, 39);
    RecordingEnemy& dying = monsterAt(*scene, 1, kRunnerFoot);
    dying.gb_dead = true;
    // Wide enough to cover the shot, but its foot point is 300 away.
    RecordingEnemy& far = monsterAt(*scene, 2, kRunnerFoot + gn::Vec2{300, 0});
    // Scaled by 8, the 100-wide body spans x 500 to 1300 around its foot at 900 and so covers the
    // shot at 600. Only the reach rule can then spare this monster.
    spine(far)->setScale(8, 1);
    ASSERT_TRUE(far.monRect().containsPoint(kRunnerBody));

    Bullet& shot = *scene->gv_bullets[0];
    shot.fire(kShotValtrix, kTypeSingle, 50, kRunnerBody, {0, 0});
    shot.update();
    EXPECT_TRUE(shot.gb_active);
    EXPECT_TRUE(trap.hits.empty());
    EXPECT_TRUE(dying.hits.empty());
    EXPECT_TRUE(far.hits.empty());

    // 299 away is within reach.
    holder(far)->setPosition(kRunnerFoot + gn::Vec2{299, 0});
    // The reach is an x distance that must stay below 300: the foot is now at 899, 299 from the
    // shot.
    shot.update();
    EXPECT_EQ(far.hits.size(), 1u);

    Bullet& super = *scene->gv_bullets[1];
    // Firing leaves the counter alone, so starting at 5 makes the very next update the sixth, the
    // one that ticks.
    super.gi_tick = 5;
    super.fire(kShotSuper1, kTypePierce, 50, kRunnerBody, {0, 0});
    super.update();
    EXPECT_EQ(trap.hits.size(), 1u) << "an area tick hits the trap";
    EXPECT_TRUE(dying.hits.empty());
}

TEST_F(BulletTest, APiercingShotTicksEverySixthFrameOnEverythingItOverlapsAndFliesOn) {
    GameScene* scene = buildFor();
    RecordingEnemy& a = monsterAt(*scene, 0, kRunnerFoot);
    RecordingEnemy& b = monsterAt(*scene, 1, kRunnerFoot);
    // An area tick draws only the two spreads, without a critical test: 5 adds five percent and 0
    // takes nothing away. If a critical draw came first, it would use up the 5 and the first hit
    // could not be 105.
    random->setValues({5, 0});  // a spread of 1.05 for every tick
    Bullet& super = *scene->gv_bullets[0];
    super.fire(kShotSuper2, kTypePierce, 100, kRunnerBody, {0, 0});
    for (int frame = 1; frame <= 18; ++frame) {
        super.update();
        const std::size_t ticks = static_cast<std::size_t>(frame / 6);
        ASSERT_EQ(a.hits.size(), ticks) << "frame " << frame;
        ASSERT_EQ(b.hits.size(), ticks) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(a.hits[0], 100 * 1.05f);
    EXPECT_TRUE(super.gb_active) << "a hit never ends a piercing shot";

    // The counter carries over to the entry's next piercing shot.
    super.gi_tick = 3;
    super.fire(kShotSuper1, kTypePierce, 100, kRunnerBody, {0, 0});
    super.update();
    super.update();
    EXPECT_EQ(a.hits.size(), 3u);
    super.update();
    EXPECT_EQ(a.hits.size(), 4u);
}

// The edges themselves are still on screen: x from -10 to 1150 and y from 20 to 700. The shots in
// the table do not move, so each row tests its own point.
TEST_F(BulletTest, AShotLeavingTheScreenGoesBackToThePool) {
    struct Case {
        gn::Vec2 at;
        bool kept;
    };
    const Case cases[] = {
        {{-11, 300}, false}, {{-10, 300}, true}, {{1151, 300}, false}, {{1150, 300}, true},
        {{500, 19}, false},  {{500, 20}, true},  {{500, 701}, false},  {{500, 700}, true},
    };
    GameScene* scene = buildFor();
    Bullet& shot = *scene->gv_bullets[7];
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.at.x << ", " << row.at.y);
        shot.fire(kShotValtrix, kTypeSingle, 10, row.at, {0, 0});
        shot.update();
        EXPECT_EQ(shot.gb_active, row.kept);
    }
    // A super shot from (1000, 300) leaves on the right after 16 frames.
    shot.fire(kShotSuper1, kTypePierce, 10, {1000, 300}, {10, -2});
    // After 15 updates x is exactly 1150 and the shot is kept; the sixteenth takes it to 1160. Its
    // y has only fallen to 268 by then, so it is the right edge that ends the flight.
    for (int frame = 1; frame < 16; ++frame) shot.update();
    EXPECT_TRUE(shot.gb_active);
    shot.update();
    EXPECT_FALSE(shot.gb_active);
}

TEST_F(BulletTest, ServantShotsHitByTheirSlotsRule) {
    cacheFrames({"at_ef02_UT021_01.png", "at_ef02_UT011_01.png", "DamEf02_01.png"});
    GameScene* scene = buildFor();
    scene->gf_unitCritical = 0;
    scene->gf_critical = 100;  // a servant shot never takes the hero's chance
    RecordingEnemy& target = monsterAt(*scene, 0, kRunnerFoot);
    Bullet& shot = *scene->gv_bullets[0];
    // Fires one servant shot under the slot's rule and returns what it added to the scene. The
    // draws are set afresh each time: 50 is not critical at the servant's chance of 0 but would be
    // at the hero's 100, turning 40 into 100. Whatever the slot, the shot is gone after one
    // update.
    auto hit = [&](int slot) {
        scene->gi_unitSlot = slot;
        target.hits.clear();
        random->setValues({50, 0, 0});
        const auto before = childrenOf(*scene);
        shot.fire(kShotUnit, kTypeUnit, 40, kRunnerBody, {0, 0});
        shot.update();
        EXPECT_FALSE(shot.gb_active);
        return addedSince(*scene, before);
    };

    std::vector<gn::Node*> added = hit(1);
    EXPECT_EQ(target.hits, (std::vector<float>{40}));
    ASSERT_EQ(only<gn::LabelAtlas>(added).size(), 1u);
    EXPECT_EQ(only<gn::LabelAtlas>(added)[0]->getString(), "40");

    // The blast is added to the scene, but within this update the target records only the shot's
    // own hit.
    added = hit(4);
    EXPECT_EQ(target.hits.size(), 1u) << "its own hit beside the blast";
    bool blast = false;
    for (gn::Node* node : added) blast = blast || madeFrom(node) == "at_ef02_UT011_01.png";
    EXPECT_TRUE(blast);

    // The damage comes from gf_unitAttack, not from the 40 the shot was fired with.
    added = hit(7);
    EXPECT_EQ(target.hits, (std::vector<float>{scene->gf_unitAttack}))
        << "only the explosion hurts, one full roll";
    bool explosion = false;
    for (gn::Node* node : added) {
        if (madeFrom(node) != "at_ef02_UT021_01.png") continue;
        explosion = true;
        EXPECT_FLOAT_EQ(node->getScale(), 3.5f);
    }
    EXPECT_TRUE(explosion);

    // This slot's shot deals no damage itself; it moves the skill skeleton to the shot's x at a
    // fixed height of 396. The skeleton therefore has to be in place before the shot hits.
    scene->gp_unitSkill = makeSkeleton("Sk_Sv003");
    hit(12);
    EXPECT_TRUE(target.hits.empty());
    EXPECT_EQ(scene->gp_unitSkill->getPosition(), (gn::Vec2{kRunnerBody.x, 396}));
}

}  // namespace
}  // namespace gravenook::test
