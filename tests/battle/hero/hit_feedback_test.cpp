// The hit feedback and the soul orbs: each hit's look by who hit whom, the barrier hiding the
// hero's hits, the damage numbers' colours and lives, and the orbs that fly to the skill button
// and restore mana once per kill.
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gravenook::test {
namespace {

// Fires the hit, number and soul effects at one point and follows the nodes they add to the scene.
// Each test takes the scene's children before the call, and the difference afterwards gives the
// new sprites and labels. hitEffect chooses the look from the kind of hit, the critical flag and
// the current hero or servant, and adds a number for hits on monsters. soulPoint sends out orbs
// whose landing, not the kill itself, restores mana and health. The checks sit just before and
// just after each end time, so a changed duration shows up.
constexpr gn::Vec2 kHit{500, 300};

float distanceBetween(gn::Vec2 a, gn::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class HitFeedbackTest : public HeroTest {
protected:
    // Every frame a hit may play, as if the battle's sheets were loaded.
    static void cacheHitFrames();
};

// Registers six frames for every hit pattern, although some looks play only four, so that the
// length a test sees comes from the effect and not from a missing frame. The orb and mana frames
// are added for the soul test.
void HitFeedbackTest::cacheHitFrames() {
    std::vector<std::string> names;
    for (const char* pattern : {"ChDamEf01_%02d.png", "Critical_%02d.png", "DamEf01_%02d.png",
                                "DamEf02_%02d.png", "DamEf03_%02d.png", "DamEf04_%02d.png",
                                "DamEf05_%02d.png", "DamEf06_%02d.png", "at_ef02_UT021_%02d.png"}) {
        for (const std::string& name : frameNames(pattern, 1, 6)) names.push_back(name);
    }
    names.emplace_back("Soul01.png");
    for (const std::string& name : frameNames("Get_Mp%02d.png", 1, 5)) names.push_back(name);
    cacheFrames(names);
}

TEST_F(HitFeedbackTest, EachHitShowsItsOwnLookAndRemovesItselfWhenItsFramesEnd) {
    cacheHitFrames();
    struct Case {
        const char* what;
        int kind;
        bool critical;
        int hero;
        int slot;
        const char* first;
        float scale;
        int frames;
        bool number;
    };
    // The critical row uses hero 2, whose ordinary shot has a look of its own, to show that the
    // critical look comes first. The rows on the hero expect no number, whether critical or not.
    const Case cases[] = {
        {"hero hit", kHitKnight, false, 1, 0, "ChDamEf01_01.png", 1.0f, 6, false},
        {"boss hit on the hero", kHitKnight, true, 1, 0, "Critical_01.png", 1.7f, 4, false},
        {"critical shot", kHitValtrix, true, 2, 0, "Critical_01.png", 1.7f, 4, true},
        {"hero 2's shot", kHitValtrix, false, 2, 0, "DamEf02_01.png", 1.0f, 6, true},
        {"hero 4's shot", kHitValtrix, false, 4, 0, "DamEf04_01.png", 1.3f, 6, true},
        {"hero 6's shot", kHitValtrix, false, 6, 0, "DamEf06_01.png", 1.0f, 4, true},
        {"servant 3's area hit", kHitUnit, false, 1, 3, "DamEf01_01.png", 1.0f, 6, true},
        {"servant 9's area hit", kHitUnit, false, 1, 9, "DamEf01_01.png", 2.0f, 4, true},
        {"servant 5's shot", kHitUnitShot, false, 1, 5, "DamEf02_01.png", 1.0f, 6, true},
        {"servant 13's shot", kHitUnitShot, false, 1, 13, "DamEf05_01.png", 1.3f, 6, true},
        {"servant 12's shot", kHitUnitShot, false, 1, 12, "DamEf03_01.png", 1.0f, 6, true},
    };
    GameScene* scene = buildFor();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Hero and servant slot are set on the same scene for each row, as hitEffect reads them at
        // the moment of the hit.
        scene->gi_valtrixNum = row.hero;
        scene->gi_unitSlot = row.slot;
        const auto before = childrenOf(*scene);
        scene->hitEffect(kHit.x, kHit.y, row.kind, row.critical, 77);
        const auto added = addedSince(*scene, before);
        gn::Sprite* hit = nullptr;
        for (gn::Sprite* sprite : only<gn::Sprite>(added)) {
            // Sprites are recognised by the frame they were made from, so a wrong look leaves the
            // pointer null and stops the test at the assertion below.
            if (madeFrom(sprite) == row.first) hit = sprite;
        }
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->getLocalZOrder(), 7);
        EXPECT_FLOAT_EQ(hit->getScale(), row.scale);
        EXPECT_EQ(hit->getPosition(), kHit);
        EXPECT_EQ(only<gn::LabelAtlas>(added).size(), row.number ? 1u : 0u);

        // Holds a reference of its own: once the effect removes itself from the scene, the sprite
        // would otherwise be freed before its parent is read.
        const gn::RefPtr<gn::Sprite> kept(hit);
        // A frame lasts 0.1 s. With six frames the checks fall at 0.55 and 0.65 s, with four at
        // 0.35 and 0.45 s.
        engine.advanceSeconds(0.1 * row.frames - 0.05);
        EXPECT_NE(kept->getParent(), nullptr) << "still playing";
        engine.advanceSeconds(0.1);
        EXPECT_EQ(kept->getParent(), nullptr) << "gone at the end of its frames";
        engine.advanceSeconds(1);  // the number, too
    }
}

TEST_F(HitFeedbackTest, OnlyABossHitOnTheHeroShakesTheBattleAndTheBarrierHidesEveryHeroHit) {
    GameScene* scene = buildFor();
    scene->hitEffect(kHit.x, kHit.y, kHitKnight, false, 0);
    // The shake runs as an action on the scene itself, so the scene's count of actions tells
    // whether one was started.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    scene->hitEffect(kHit.x, kHit.y, kHitKnight, true, 0);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u) << "the shake";
    // The shake must end exactly where it began; any offset left over would move the whole battle
    // a little with each boss hit.
    engine.advanceSeconds(0.6);
    EXPECT_EQ(scene->getPosition(), (gn::Vec2{0, 0})) << "back in place after the shake";

    scene->gb_barrier = true;
    // Both values matter, because the critical hit would otherwise bring the shake as well as the
    // sprite.
    for (bool critical : {false, true}) {
        const auto before = childrenOf(*scene);
        scene->hitEffect(kHit.x, kHit.y, kHitKnight, critical, 0);
        EXPECT_TRUE(addedSince(*scene, before).empty());
        EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    }
    // The barrier is the hero's: hits on monsters still show.
    const auto before = childrenOf(*scene);
    scene->hitEffect(kHit.x, kHit.y, kHitValtrix, false, 5);
    EXPECT_FALSE(addedSince(*scene, before).empty());
}

TEST_F(HitFeedbackTest, DamageNumbersAreYellowForCriticalsWhiteOtherwiseAndLiveFourFifthsOfASecond) {
    GameScene* scene = buildFor();
    struct Case {
        bool critical;
        int amount;
        int glyphWidth;
        float startScale;
        float poppedScale;
    };
    // The second row passes an amount of 0, which must still appear as the text 0. Both numbers
    // start 0.3 larger than the size they settle at.
    for (const Case& row : {Case{true, 262, 40, 1.8f, 1.5f}, Case{false, 0, 31, 1.2f, 0.9f}}) {
        SCOPED_TRACE(row.amount);
        const auto before = childrenOf(*scene);
        scene->hitFont(kHit.x, kHit.y, row.critical, row.amount);
        const auto numbers = only<gn::LabelAtlas>(addedSince(*scene, before));
        ASSERT_EQ(numbers.size(), 1u);
        // Keeps the label alive past its removal, so that its parent can still be read at the end.
        const gn::RefPtr<gn::LabelAtlas> number(numbers[0]);
        EXPECT_EQ(number->getString(), std::to_string(row.amount));
        EXPECT_EQ(number->getItemWidth(), row.glyphWidth);
        EXPECT_EQ(number->getTexture()->key(), row.critical ? "Number_Yellow.png" : "Number_White.png");
        EXPECT_EQ(number->getAnchorPoint(), (gn::Vec2{0, 0.5f}));
        EXPECT_EQ(number->getPosition(), (kHit + gn::Vec2{0, 50}));
        EXPECT_EQ(number->getLocalZOrder(), 8);
        EXPECT_FLOAT_EQ(number->getScale(), row.startScale);
        engine.advanceSeconds(0.2);
        EXPECT_NEAR(number->getScale(), row.poppedScale, 0.02f);
        // The number is now 0.75 s old and must still be there; the next step takes it to 0.85 s,
        // past its life of 0.8 s.
        engine.advanceSeconds(0.55);
        EXPECT_NE(number->getParent(), nullptr);
        // It started 50 above the hit, at y 350, and must by now have passed y 450.
        EXPECT_GT(number->getPositionY(), kHit.y + 50 + 100) << "floating up";
        engine.advanceSeconds(0.1);
        EXPECT_EQ(number->getParent(), nullptr);
    }
}

TEST_F(HitFeedbackTest, SoulOrbsFlyToWhereTheSkillButtonWasAndRestoreOncePerKill) {
    cacheHitFrames();
    GameScene* scene = buildFor(3);  // Karmina's orbs also heal
    ASSERT_GT(scene->gf_soulHp, 0);
    scene->gf_mp = 10;
    // Half health leaves room for the heal, which a full bar could hide.
    scene->gf_hp = scene->gf_maxHp / 2;
    const float hp = scene->gf_hp;
    const gn::Vec2 button = scene->gp_skillButton->getPosition();

    const auto before = childrenOf(*scene);
    scene->soulPoint(kHit.x, kHit.y, 1, 200, 0);
    // Moved only after the kill, so the orbs' target shows whether the button's place was taken at
    // the start or is followed during the flight.
    scene->gp_skillButton->setPosition({900, 500});
    std::vector<gn::RefPtr<gn::Sprite>> orbs;
    for (gn::Sprite* sprite : only<gn::Sprite>(addedSince(*scene, before))) {
        if (madeFrom(sprite) == "Soul01.png") orbs.emplace_back(sprite);
    }
    ASSERT_EQ(orbs.size(), 3u);
    // Opacity and scale of the three orbs in the order they were added, from the small faint one
    // to the large bright one.
    const std::array<std::pair<int, float>, 3> looks{{{100, 0.7f}, {150, 1.5f}, {210, 2.3f}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(orbs[i]->getOpacity(), looks[i].first);
        EXPECT_FLOAT_EQ(orbs[i]->getScale(), looks[i].second);
        EXPECT_EQ(orbs[i]->getPosition(), (kHit + gn::Vec2{0, 40}));
        EXPECT_EQ(orbs[i]->getLocalZOrder(), 8);
    }

    engine.advanceSeconds(0.35);
    EXPECT_GT(orbs[0]->getPositionY(), kHit.y + 40) << "rising first";
    // The clock stands at 0.68 s, just before the first landing. The next 0.04 s step crosses it.
    engine.advanceSeconds(0.33);
    EXPECT_FLOAT_EQ(scene->gf_mp, 10) << "nothing before the orbs land";
    // Near the end of its curve, on the button's place at the kill, not where it went since.
    EXPECT_LT(distanceBetween(orbs[2]->getPosition(), button), 60);
    EXPECT_GT(distanceBetween(orbs[2]->getPosition(), {900, 500}), 400);
    engine.advanceSeconds(0.04);
    // The gain is capped at the maximum, so the expected value takes the smaller of the two.
    EXPECT_FLOAT_EQ(scene->gf_mp, std::min(scene->gf_maxMp, 10 + scene->gf_soulMp));
    // The heal is a percentage of the hero's attack: with an attack of 60, a gf_soulHp of 5 would
    // give 3 points.
    EXPECT_FLOAT_EQ(scene->gf_hp, hp + scene->gf_attack * scene->gf_soulHp / 100);
    EXPECT_TRUE(scene->gp_getMp->isVisible());
    // The last and largest orb lands first, while the smallest is checked only at 0.84 s. The
    // exact mana value above shows that one orb pays for the whole kill.
    EXPECT_EQ(orbs[2]->getParent(), nullptr);
    engine.advanceSeconds(0.12);
    EXPECT_EQ(orbs[0]->getParent(), nullptr);
    EXPECT_GT(scene->gp_plusMp->getScale(), 0.9f) << "the pop-up";
    engine.advanceSeconds(1);
    EXPECT_FLOAT_EQ(scene->gp_plusMp->getScale(), 0);
    EXPECT_FALSE(scene->gp_getMp->isVisible());

    // Two kills 0.1 s apart restore twice, 0.1 s apart.
    scene->gf_mp = 10;
    scene->soulPoint(kHit.x, kHit.y, 1, 200, 0);
    // The second kill happens while the first one's orbs are still in the air, so the two
    // restorations must not merge or cancel each other.
    engine.advanceSeconds(0.1);
    scene->soulPoint(kHit.x, kHit.y, 1, 200, 0);
    // This is 0.72 s after the first kill and 0.62 s after the second, so only the first has paid;
    // 0.1 s later both have.
    engine.advanceSeconds(0.62);
    EXPECT_FLOAT_EQ(scene->gf_mp, 10 + scene->gf_soulMp);
    engine.advanceSeconds(0.1);
    EXPECT_FLOAT_EQ(scene->gf_mp, 10 + 2 * scene->gf_soulMp);
}

}  // namespace
}  // namespace gravenook::test
