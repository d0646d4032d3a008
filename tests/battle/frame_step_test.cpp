// The battle's frame step: shots, then monsters, then the field items, then the skill and
// booster buttons, every frame; the pick-up box and its rules; each field item's effect; the
// pick-up mission; the flight of a picked item to the hero.
#include "battle/enemies/EnemyTestSupport.h"
#include "battle/hero/Bullet.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

// A pool entry that only notes that the step reached it, and what it saw then.
struct StepLog {
    // One list shared by shots and monsters, so the order between the two groups can be read as
    // well as the order inside each.
    std::vector<std::string> calls;
};

class NotingEnemy : public Enemy {
public:
    StepLog* log = nullptr;
    GameScene* scene = nullptr;
    int index = 0;
    using Enemy::update;
    // Doesn't call the base update, so the entry neither moves nor attacks. An opacity of 255 in
    // slot 0 means the item has not been picked yet, and the null check covers an empty slot.
    void update() override {
        const gn::Sprite* item = scene->gp_fieldItem[0].get();
        log->calls.push_back("enemy " + std::to_string(index) +
                             (item && item->getOpacity() == 255 ? " item" : ""));
    }
};

// Logs its pool index in place of flying, for the same shared list.
class NotingBullet : public Bullet {
public:
    StepLog* log = nullptr;
    int index = 0;
    using Bullet::update;
    void update() override { log->calls.push_back("shot " + std::to_string(index)); }
};

// An item reaches 10 beyond its position on each side, which is where the edge cases of the
// pick-up box come from.
constexpr gn::Size kItemSize{20, 20};
// The hero's pick-up box in these tests: 100 x 80 about (170, 260) while the hero stands.
constexpr float kPickWidth = 100;
constexpr float kPickHeight = 80;

class FrameStepTest : public EnemyTest {
protected:
    GameScene* scene = nullptr;

    void buildMode(int mode = 0) {
        // `placeItem` creates its sprites from this name, so the image has to be known first.
        engine.registerImage("item.png", kItemSize);
        scene = build(mode);
        // Set after the scene is built, so that the box has the size the tests reckon with and not
        // the one the build gave it.
        scene->gf_pickWidth = kPickWidth;
        scene->gf_pickHeight = kPickHeight;
        // With no mana and a price of 100 for both buttons, neither is affordable unless a test
        // raises the mana.
        scene->gf_mp = 0;
        scene->gf_skillMp = scene->gf_boosterMp = 100;
    }

    // An item of `id` in `slot`, standing at `at` (20 x 20 about it).
    gn::Sprite* placeItem(std::size_t slot, int id, gn::Vec2 at) {
        gn::Sprite* item = gn::Sprite::create("item.png");
        item->setPosition(at);
        // The tag is how the frame step learns which item this is.
        item->setTag(id);
        scene->addChild(item, 4);
        scene->gp_fieldItem[slot] = item;
        return item;
    }

    // A picked item is dimmed to 200 at once and its slot is emptied when the flight ends, so this
    // has to be asked right after the step, before time moves on.
    bool picked(std::size_t slot) const {
        const gn::Sprite* item = scene->gp_fieldItem[slot].get();
        return item && item->getOpacity() == 200;
    }

    // The stored score carries an offset, which has to be taken out before it can be compared.
    int score() const { return trueCounter(scene->gi_score, kScoreOffset); }
};

TEST_F(FrameStepTest, ShotsThenMonstersThenItemsThenButtonsInPoolOrder) {
    buildMode();
    StepLog log;
    // The higher index is placed first, so the order in the log can only come from walking the
    // pool by index.
    for (int index : {7, 2}) {
        auto* shot = gn::makeAutoreleased<NotingBullet>(&Bullet::initWithGame, scene);
        shot->log = &log;
        shot->index = index;
        shot->gb_active = true;
        scene->gv_bullets[static_cast<std::size_t>(index)] = shot;
    }
    for (int index : {40, 0}) {
        auto* enemy = gn::makeAutoreleased<NotingEnemy>(&Enemy::initWithGame, scene);
        enemy->log = &log;
        enemy->scene = scene;
        enemy->index = index;
        enemy->gb_active = true;
        scene->gv_enemies[static_cast<std::size_t>(index)] = enemy;
    }
    // An idle entry is passed over.
    scene->gv_enemies[5]->gb_active = false;
    // In the middle of the box, with mana that exactly pays for the skill, so that one step has
    // both an item to pick and a button to light.
    placeItem(0, 1, {170, 260});
    scene->gf_mp = 100;
    // Hidden beforehand, so that the 255 checked below has to come from this step.
    scene->gp_skillButton->setOpacity(0);

    // Runs a single step without time passing, so no flight or fade can hide what the step itself
    // did.
    scene->step(0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"shot 2", "shot 7", "enemy 0 item", "enemy 40 item"}))
        << "the monsters act before the item is picked";
    EXPECT_TRUE(picked(0));
    EXPECT_EQ(scene->gp_skillButton->getOpacity(), 255);
}

TEST_F(FrameStepTest, ThePickUpBoxRisesWithTheHeroLayerOnlyAndCountsTouchingEdges) {
    struct Case {
        const char* what;
        gn::Vec2 item;
        float layerX;
        float layerY;
        float skeletonDx;  // a knock-back moves the hero skeleton, not the layer
        bool picked;
    };
    // The box spans x 120..220 and y 220..300, raised by the layer's y; the item is 20 x 20.
    const Case cases[] = {
        {"in the middle", {170, 260}, 0, 0, 0, true},
        {"touching the right edge", {230, 260}, 0, 0, 0, true},
        {"just right of it", {230.5f, 260}, 0, 0, 0, false},
        {"touching the bottom edge", {170, 210}, 0, 0, 0, true},
        {"just below it", {170, 209.5f}, 0, 0, 0, false},
        {"above a standing hero", {170, 380}, 0, 0, 0, false},
        {"above a jumping hero", {170, 380}, 0, 120, 0, true},
        {"where the hero stood, during a jump", {170, 230}, 0, 120, 0, false},
        {"in the box during a knock-back", {170, 260}, 0, 0, -80, true},
        {"beside a moved layer, not followed in x", {170, 260}, 300, 0, 0, true},
    };
    buildMode();
    // Half the box and half the item make the reach: 50 + 10 = 60 sideways, so an item at 170 + 60
    // = 230 still touches and one at 230.5 does not. A layer raised by 120 lifts the box to y
    // 340..420, which takes in the item at 380 and leaves the one at 230 below.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        scene->gp_valtrixLayer->setPosition(row.layerX, row.layerY);
        const gn::Vec2 skeleton = scene->gp_valtrix->getPosition();
        // Moved by an offset from where it stood and put back after the step, so the rows don't
        // add up.
        scene->gp_valtrix->setPosition(skeleton + gn::Vec2{row.skeletonDx, 0});
        gn::Sprite* item = placeItem(0, 4, row.item);
        scene->step(0);
        EXPECT_EQ(picked(0), row.picked);
        scene->gp_valtrix->setPosition(skeleton);
        // No time passes here, so even a picked item never finishes its flight. It is taken away
        // by hand to free slot 0 for the next row.
        item->removeFromParent();
        scene->gp_fieldItem[0] = nullptr;
    }
}

TEST_F(FrameStepTest, ItemsInTheBoxArePickedInSlotOrderAndOnlyOnce) {
    buildMode();
    placeItem(3, 9, {160, 250});
    placeItem(1, 4, {180, 270});
    // A healing item in the middle of the box, already dimmed as if picked; it must be passed
    // over.
    gn::Sprite* flying = placeItem(5, 1, {170, 260});
    flying->setOpacity(200);
    audio->clearCalls();
    const int timeBefore = scene->gi_timeLeft;
    scene->step(0);
    EXPECT_TRUE(picked(1));
    EXPECT_TRUE(picked(3));
    EXPECT_EQ(audio->effectsPlayed(), (std::vector<std::string>{"CE01.wav", "CE01.wav"}));
    // 90 for item 4 and 180 for item 9, which also adds the three seconds. The flying item 1 would
    // have added 170.
    EXPECT_EQ(score(), 90 + 180);
    EXPECT_EQ(scene->gi_timeLeft, timeBefore + 3);
    // Already flying, already dimmed: no second pick, no heal.
    scene->gf_hp = 10;
    scene->step(0);
    EXPECT_FLOAT_EQ(scene->gf_hp, 10);
    EXPECT_EQ(audio->effectsPlayed().size(), 2u);
}

TEST_F(FrameStepTest, APickedItemFliesToTheHeroAndFreesItsSlot) {
    buildMode();
    // Raises the pick-up box to y 260..340, so the item at 300 lies in its middle.
    scene->gp_valtrixLayer->setPosition(0, 40);
    // The slot and the parent both let go of the sprite at the end of the flight. This reference
    // keeps it alive for the last check.
    const gn::RefPtr<gn::Sprite> item(placeItem(2, 4, {170, 300}));  // kept past its removal
    item->runAction(gn::MoveBy::create(5, {-500, 0}));               // its fall
    scene->step(0);
    // Six frames are a tenth of a second, so the item is caught in the middle of its flight; the
    // 0.2 s further on see it finished.
    engine.stepFrames(6);
    EXPECT_LT(item->getOpacity(), 200) << "fading out";
    EXPECT_LT(item->getPositionX(), 180) << "the fall is stopped; it flies to the hero";
    engine.advanceSeconds(0.2);
    EXPECT_FALSE(scene->gp_fieldItem[2]) << "the slot is free again";
    EXPECT_FALSE(item->getParent());
}

TEST_F(FrameStepTest, EachItemHasItsScoreAndEffect) {
    // Item 8 ends at 9000, which is also the maximum set below, while item 7 adds 5000 to the
    // 1000. Item 55 is unknown: it changes nothing but is used up like the rest.
    struct Case {
        int id;
        int score;
        float hp;      // after a pick at 1000 of 20000
        float mp;      // after a pick at 1000 of 9000
        int gold;      // added
        int time;      // added
        int shotKind;  // 0: no shot
        float shotFactor;
    };
    const Case cases[] = {
        {1, 170, 3000, 1000, 0, 0, 0, 0},   {2, 340, 5000, 1000, 0, 0, 0, 0},
        {3, 680, 9000, 1000, 0, 0, 0, 0},   {4, 90, 1000, 1000, 5, 0, 0, 0},
        {5, 180, 1000, 1000, 10, 0, 0, 0},  {6, 360, 1000, 1000, 20, 0, 0, 0},
        {7, 200, 1000, 6000, 0, 0, 0, 0},   {8, 400, 1000, 9000, 0, 0, 0, 0},
        {9, 180, 1000, 1000, 0, 3, 0, 0},   {10, 400, 1000, 1000, 0, 6, 0, 0},
        {11, 180, 1000, 1000, 0, 0, 11, 2}, {12, 400, 1000, 1000, 0, 0, 12, 3},
        {55, 0, 1000, 1000, 0, 0, 0, 0},
    };
    buildMode();
    // High enough that the largest heal, from 1000 to 9000, is not cut off.
    scene->gf_maxHp = 20000;
    scene->gf_maxMp = 9000;
    scene->gf_attack = 150;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        // Health and mana start afresh in each row, while score, gold and time run on and are
        // compared as differences.
        scene->gf_hp = 1000;
        scene->gf_mp = 1000;
        const int scoreBefore = score();
        const int goldBefore = scene->gi_gold;
        const int timeBefore = scene->gi_timeLeft;
        placeItem(0, row.id, {150, 240});
        scene->step(0);
        EXPECT_EQ(score() - scoreBefore, row.score);
        EXPECT_FLOAT_EQ(scene->gf_hp, row.hp);
        EXPECT_FLOAT_EQ(scene->gf_mp, row.mp);
        EXPECT_EQ(scene->gi_gold - goldBefore, row.gold);
        EXPECT_EQ(scene->gi_timeLeft - timeBefore, row.time);
        // The pool is idle at each row, so a shot takes entry 0.
        const Bullet* shot = scene->gv_bullets[0].get();
        EXPECT_EQ(shot->gb_active, row.shotKind != 0);
        if (row.shotKind != 0) {
            EXPECT_EQ(shot->gi_kind, row.shotKind);
            EXPECT_EQ(shot->gi_type, 11) << "piercing";
            // Three times the attack of 150 gives 450 for item 12, twice gives 300 for item 11.
            EXPECT_FLOAT_EQ(shot->gf_damage, 150 * row.shotFactor);
            EXPECT_EQ(shot->gt_velocity, (gn::Vec2{10, -2}));
            // Returns the entry to the pool. Left active, it would fail the check of the next row,
            // which looks at entry 0 again.
            scene->gv_bullets[0]->reset();
        }
        engine.advanceSeconds(0.3);  // the item has flown and freed its slot
        ASSERT_FALSE(scene->gp_fieldItem[0]);
    }
}

TEST_F(FrameStepTest, AHealPopsThePlusSignAndASuperAttackWithEveryShotInFlightFiresNothing) {
    buildMode();
    scene->gf_maxHp = 20000;
    placeItem(0, 1, {170, 260});
    scene->step(0);
    // The sign is caught near its largest size, then found back at zero 0.9 s later.
    engine.advanceSeconds(0.15);
    EXPECT_NEAR(scene->gp_plusHp->getScale(), 1.2f, 0.05f);
    engine.advanceSeconds(0.9);
    EXPECT_FLOAT_EQ(scene->gp_plusHp->getScale(), 0);

    // Marks the whole pool as in flight, so the super attack finds no free entry.
    for (const auto& shot : scene->gv_bullets) shot->gb_active = true;
    const int before = score();
    placeItem(1, 12, {170, 260});
    scene->step(0);
    EXPECT_EQ(score() - before, 400) << "the score still counts";
    EXPECT_TRUE(picked(1)) << "and the item is used up";
}

TEST_F(FrameStepTest, OutsideTheMainModeItemsScoreNothingButStillWork) {
    // One time-attack mode and one tower floor. The same item 8 is worth 400 points in the main
    // mode.
    for (int mode : {3, 120}) {
        SCOPED_TRACE(mode);
        buildMode(mode);
        scene->gf_maxMp = 9000;
        scene->gf_mp = 0;
        const int before = score();
        placeItem(0, 8, {170, 260});
        scene->step(0);
        EXPECT_EQ(score(), before);
        EXPECT_FLOAT_EQ(scene->gf_mp, 9000);
    }
}

TEST_F(FrameStepTest, KeysAndEssencesCountAndTheKeyDayCountsItsDailyMission) {
    struct Case {
        int day;
        int claimed;  // "ACHV_Lv" 22
        int daily;    // "ACHV_Num" 22 afterwards
    };
    // The mission moves from 3 to 4 only on day 1 with nothing claimed; either another day or a
    // claimed reward keeps it at 3.
    for (const Case& row : {Case{1, 0, 4}, Case{2, 0, 3}, Case{1, 1, 3}}) {
        SCOPED_TRACE(row.day * 10 + row.claimed);
        // Built anew for each row, so the key and essence counters start from zero again.
        buildMode();
        save("ACHV_Lv", row.claimed, 22);
        save("ACHV_Num", 3, 22);
        scene->gi_Wday = row.day;
        placeItem(0, 111, {170, 260});
        placeItem(1, 777, {170, 260});
        placeItem(2, 777, {170, 260});
        scene->step(0);
        EXPECT_EQ(trueCounter(scene->gi_key, kKeyOffset), 1);
        EXPECT_EQ(trueCounter(scene->gi_essence, kEssenceOffset), 2);
        EXPECT_EQ(scene->gp_keyLabel->getString(), "1");
        EXPECT_EQ(scene->gp_essenceLabel->getString(), "2");
        // One key and two essences are picked in the same step, and the count rises by one at
        // most: essences don't count towards it.
        EXPECT_EQ(load("ACHV_Num", 22), row.daily);
        EXPECT_EQ(score(), 0) << "keys and essences carry no score";
        engine.advanceSeconds(0.15);
        EXPECT_NEAR(scene->gp_keyIcon->getScale(), 1.3f, 0.05f);
    }
}

TEST_F(FrameStepTest, ThePickUpMissionCountsEveryItemUntilItIsClear) {
    buildMode();
    scene->gi_missionNum = 54;  // the pick-up mission at its third tier
    // Counts down what is left, while `gi_challengeStage` keeps the goal. After one pick the label
    // shows 2 - 1 = 1 of 2.
    scene->gi_challenge = 2;
    scene->gi_challengeStage = 2;
    scene->gb_missionClear = false;
    placeItem(0, 111, {170, 260});
    scene->step(0);
    EXPECT_EQ(scene->gp_missionLabel->getString(), "MISSION 1/2");
    placeItem(1, 999, {170, 260});  // an unknown item counts too
    scene->step(0);
    EXPECT_TRUE(scene->gb_missionClear);
    EXPECT_EQ(scene->gp_missionLabel->getString(), "MISSION CLEAR!");
    EXPECT_EQ(scene->gp_missionLabel->getTextColor(), (gn::Color4B{0, 210, 255, 255}));
    // A pick after the mission is clear must not take the counter below zero or write over the
    // label.
    placeItem(2, 4, {170, 260});
    scene->step(0);
    EXPECT_EQ(scene->gi_challenge, 0);
    EXPECT_EQ(scene->gp_missionLabel->getString(), "MISSION CLEAR!");

    // Another mission does not count pick-ups.
    buildMode();
    // The counter is set as before, so the mission number is what keeps it from moving.
    scene->gi_missionNum = 7;
    scene->gi_challenge = 2;
    placeItem(0, 4, {170, 260});
    scene->step(0);
    EXPECT_EQ(scene->gi_challenge, 2);
}

TEST_F(FrameStepTest, TheSkillAndBoosterButtonsAreLitWhileTheManaPaysForThem) {
    struct Case {
        float mp;
        bool skill;
        bool booster;
    };
    buildMode();
    scene->gf_skillMp = 300;
    scene->gf_boosterMp = 200;
    // Mana equal to the price is enough, and half a point less is not. The rows share one scene,
    // so the last one also checks that dark buttons light up again.
    for (const Case& row : {Case{300, true, true}, Case{299, false, true}, Case{200, false, true},
                            Case{199.5f, false, false}, Case{5000, true, true}}) {
        SCOPED_TRACE(row.mp);
        scene->gf_mp = row.mp;
        scene->step(0);
        EXPECT_EQ(scene->gp_skillButton->getOpacity(), row.skill ? 255 : 0);
        EXPECT_EQ(scene->gp_skillSlot->isVisible(), row.skill);
        EXPECT_EQ(scene->gp_boosterButton->getOpacity(), row.booster ? 255 : 0);
        EXPECT_EQ(scene->gp_boosterSlot->isVisible(), row.booster);
    }
}

}  // namespace
}  // namespace gravenook::test
