// The actors the screen build makes, read back from the nodes: the hero's tree for each hero
// kind, its effects, pop-ups and kept animations, the servant of each slot, the reaper, and the
// shots parked on the play layer.
#include "battle/BattleTestSupport.h"
#include "battle/hero/Bullet.h"
#include "platform/actions/Animate.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using ActorsTest = BattleTest;

// The children of `parent` at `z`, in drawing order.
std::vector<const gn::Node*> childrenAt(const gn::Node* parent, int z) {
    // Sorting first puts the child list into drawing order, and the loop keeps that order. Callers
    // can then compare whole vectors, so a missing node, an extra one and a swapped pair all fail
    // the same check.
    parent->sortAllChildren();
    std::vector<const gn::Node*> found;
    for (const auto& child : parent->getChildren()) {
        if (child->getLocalZOrder() == z) found.push_back(child.get());
    }
    return found;
}

// Builds one battle for each hero kind and reads the tree back from the scene's members. A row
// holds only what differs between heroes; whatever they share, such as the hero's place and its
// 1.3 time scale, is written into the checks.
TEST_F(ActorsTest, EachHeroKindHasItsSkeletonSkillAndGun) {
    struct Case {
        int hero;
        // Decides two things below: the skill's parent, and which of the two expected drawing
        // orders lists the skill. It is true for heroes 2 and 4 only.
        bool skillOnHeroLayer;
        gn::Vec2 skillAt;
        float skillScale;
        // The skill's own playback speed, apart from the hero's. Only hero 5 runs its skill at
        // 1.3; the other rows leave it at 1.
        float skillTimeScale;
        gn::Vec2 gunAt;
    };
    for (const Case& row :
         {Case{1, false, {570, 330}, 2.0f, 1.0f, {19, 117}}, Case{2, true, {700, 290}, 2.0f, 1.0f, {16, 111}},
          Case{3, false, {700, 450}, 2.0f, 1.0f, {16, 118}}, Case{4, true, {700, 290}, 2.0f, 1.0f, {16, 111}},
          Case{5, false, {800, 400}, 1.0f, 1.3f, {18, 118}},
          Case{6, false, {700, 290}, 1.0f, 1.0f, {15, 123}}}) {
        SCOPED_TRACE(row.hero);
        // The choice and the level are stored before the battle is entered, since the build picks
        // the hero from them. The level is stored under the hero's own number, so each pass gives
        // a level to the hero it is about to show.
        save("DB_Choice", row.hero);
        save("DB_Lv", 1, row.hero);
        // The name is formatted twice. The first pass fills in the hero and turns %%02d into %02d,
        // so hero 3 gives "Ak_WT003_%02d.png"; frameNames then numbers that pattern into
        // Ak_WT003_01.png and Ak_WT003_02.png. The frames have to be cached before the battle is
        // built, or the gun would have no loop to run.
        cacheFrames(frameNames(numbered("Ak_WT%03d_%%02d.png", row.hero).c_str(), 1, 2));
        GameScene* scene = enterAndLoad();
        engine.stepFrames(1);

        const gn::Node* layer = scene->gp_valtrixLayer.get();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), scene);
        EXPECT_EQ(layer->getPosition(), (gn::Vec2{0, 0}));
        EXPECT_EQ(layer->getAnchorPoint(), (gn::Vec2{0, 0}));

        const gn::SkeletonNode* hero = scene->gp_valtrix.get();
        EXPECT_EQ(skeletonFile(hero), numbered("CH%02d.json", row.hero));
        EXPECT_EQ(hero->getParent(), layer);
        EXPECT_EQ(hero->getPosition(), (gn::Vec2{170, 168}));
        EXPECT_EQ(hero->getAnchorPoint(), (gn::Vec2{0.5f, 0}));
        EXPECT_EQ(hero->getCurrentAnimation(0), "Mv");
        EXPECT_TRUE(hero->isLooping(0));
        EXPECT_FLOAT_EQ(hero->getTimeScale(), 1.3f);

        const gn::SkeletonNode* skill = scene->gp_skill.get();
        EXPECT_EQ(skeletonFile(skill), numbered("Sk_CH%02d.json", row.hero));
        // A skill on the hero layer is a sibling of the hero there; otherwise it hangs on the
        // scene, next to the layer itself. The place in the row is therefore relative to a
        // different parent, though the layer stands at (0, 0) and the numbers compare directly.
        EXPECT_EQ(skill->getParent(), row.skillOnHeroLayer ? layer : static_cast<const gn::Node*>(scene));
        EXPECT_EQ(skill->getPosition(), row.skillAt);
        EXPECT_FLOAT_EQ(skill->getScale(), row.skillScale);
        EXPECT_FLOAT_EQ(skill->getTimeScale(), row.skillTimeScale);
        // The skill is loaded with "St" already set and not looping, but stays hidden, so a build
        // that shows it too early fails here.
        EXPECT_FALSE(skill->isVisible());
        EXPECT_EQ(skill->getCurrentAnimation(0), "St");
        EXPECT_FALSE(skill->isLooping(0));

        const gn::Sprite* gun = scene->gp_weapon.get();
        EXPECT_EQ(madeFrom(gun), numbered("Ak_WT%03d_01.png", row.hero));
        EXPECT_EQ(gun->getParent(), hero);
        EXPECT_EQ(gun->getPosition(), row.gunAt);
        EXPECT_FALSE(gun->isVisible());
        EXPECT_EQ(gun->getNumberOfRunningActions(), 1u) << "its two frames loop while hidden";

        // Back to front: the flames behind the hero, the pop-ups over it; the gun, then the
        // effects in the hands.
        std::vector<const gn::Node*> layerOrder{scene->gp_itemBooster.get(), scene->gp_booster.get(), hero};
        // The skill belongs right after the hero and before the pop-ups. Hero 2 therefore expects
        // both flames, the hero, the skill and four pop-ups, eight nodes, while hero 1 expects
        // seven.
        if (row.skillOnHeroLayer) layerOrder.push_back(skill);
        for (const gn::Node* popUp : {scene->gp_plusHp.get(), scene->gp_getMp.get(), scene->gp_plusMp.get(),
                                      scene->gp_plusTime.get()}) {
            layerOrder.push_back(popUp);
        }
        // All these nodes share z 6, so their z values can't tell them apart. The comparison pins
        // their order among equals, which a change in the order of the build could upset.
        EXPECT_EQ(childrenAt(layer, 6), layerOrder);
        EXPECT_EQ(childrenAt(hero, 6),
                  (std::vector<const gn::Node*>{gun, scene->gp_itemEffect.get(), scene->gp_blood.get(),
                                                scene->gp_burn.get()}));
        // The scene's own nodes at z 6 start with the hero layer, so the hero and all it carries
        // are drawn before the dust, the jump and the reaper. A servant's body would also stand at
        // z 6 on the scene, so the exact match below shows that none was built.
        std::vector<const gn::Node*> sceneOrder{layer};
        if (!row.skillOnHeroLayer) sceneOrder.push_back(skill);
        for (const gn::Node* node : {static_cast<const gn::Node*>(scene->gp_dust.get()),
                                     static_cast<const gn::Node*>(scene->gp_jump.get()),
                                     static_cast<const gn::Node*>(scene->gp_ghost.get())}) {
            sceneOrder.push_back(node);
        }
        EXPECT_EQ(childrenAt(scene, 6), sceneOrder);
        // The node pointers of this pass belong to the scene just checked. The next pass enters a
        // new battle and reads them all afresh, so nothing taken above may be kept beyond this
        // point.
        restart();
    }
}

// Checks how each helper node waits before its first use. They are kept out of sight in different
// ways, by visibility, by opacity or by a scale of 0, and the code that later shows one must undo
// the right one.
TEST_F(ActorsTest, TheHerosEffectsPopUpsAndKeptAnimationsWaitInTheirPlaces) {
    for (const char* pattern :
         {"Dust_%02d.png", "Play_blood%02d.png", "Ch_Jump_%02d.png", "Get_Mp%02d.png"}) {
        cacheFrames(frameNames(pattern, 1, 5));
    }
    // These frames, like those above, go into the cache before the battle is entered, because the
    // build makes its loops and kept animations from cached frames.
    cacheFrames(frameNames("Ak_Ef02_DM004_%02d.png", 1, 5));
    GameScene* scene = enterAndLoad();
    engine.stepFrames(1);

    struct Flame {
        const gn::SkeletonNode* node;
        gn::Vec2 at;
        float scale;
    };
    // Both flames come from the same skeleton file, so only place and scale tell them apart: the
    // item's flame is half as large and stands 80 units further left.
    for (const Flame& flame : {Flame{scene->gp_booster.get(), {420, 255}, 1.0f},
                               Flame{scene->gp_itemBooster.get(), {340, 255}, 0.5f}}) {
        EXPECT_EQ(skeletonFile(flame.node), "Booster.json");
        EXPECT_EQ(flame.node->getPosition(), flame.at);
        EXPECT_FLOAT_EQ(flame.node->getScale(), flame.scale);
        EXPECT_FALSE(flame.node->isVisible());
        EXPECT_EQ(flame.node->getCurrentAnimation(0), "St");
        EXPECT_TRUE(flame.node->isLooping(0));
    }

    struct Effect {
        const gn::Sprite* node;
        const char* image;
        gn::Vec2 at;
        bool shown;
        std::size_t loops;  // running frame loops
    };
    // The blood and the burn run their frame loop even while hidden. The item effect is the
    // reverse: it is visible but has no loop, and shows only the picture null.png. Checking
    // visibility and loops separately keeps these cases apart.
    for (const Effect& effect : {Effect{scene->gp_dust.get(), "Dust_01.png", {160, 257}, true, 1},
                                 Effect{scene->gp_blood.get(), "Play_blood01.png", {-50, 160}, false, 1},
                                 Effect{scene->gp_burn.get(), "Ak_Ef02_DM004_01.png", {0, 140}, false, 1},
                                 Effect{scene->gp_itemEffect.get(), "null.png", {0, 150}, true, 0}}) {
        SCOPED_TRACE(effect.image);
        EXPECT_EQ(madeFrom(effect.node), effect.image);
        EXPECT_EQ(effect.node->getPosition(), effect.at);
        EXPECT_EQ(effect.node->isVisible(), effect.shown);
        EXPECT_EQ(effect.node->getNumberOfRunningActions(), effect.loops);
    }
    EXPECT_EQ(madeFrom(scene->gp_jump.get()), "Ch_Jump_01.png");
    EXPECT_EQ(scene->gp_jump->getPosition(), (gn::Vec2{170, 251}));
    // The jump effect is kept unseen by an opacity of 0, so making it visible would not be enough
    // to show it.
    EXPECT_EQ(scene->gp_jump->getOpacity(), 0);

    struct PopUp {
        const gn::Sprite* node;
        const char* image;
        gn::Vec2 at;
        float scale;
        bool shown;
    };
    // Three pop-ups are visible but scaled to 0, while the second has full scale and is hidden. A
    // scale action alone can bring up the first three, but the Get_Mp picture needs its visibility
    // set as well.
    for (const PopUp& popUp : {PopUp{scene->gp_plusHp.get(), "Plus_Hp.png", {170, 408}, 0, true},
                               PopUp{scene->gp_getMp.get(), "Get_Mp01.png", {170, 251}, 1, false},
                               PopUp{scene->gp_plusMp.get(), "Plus_Mp.png", {170, 368}, 0, true},
                               PopUp{scene->gp_plusTime.get(), "Plus_Time.png", {170, 408}, 0, true}}) {
        SCOPED_TRACE(popUp.image);
        EXPECT_EQ(madeFrom(popUp.node), popUp.image);
        EXPECT_EQ(popUp.node->getPosition(), popUp.at);
        EXPECT_FLOAT_EQ(popUp.node->getScale(), popUp.scale);
        EXPECT_EQ(popUp.node->isVisible(), popUp.shown);
    }

    // Kept, not running: the frames played once per use.
    ASSERT_TRUE(scene->gp_jumpAni);
    // Five jump frames were cached and the animation holds four, so the count comes from the build
    // and not from the cache running out.
    EXPECT_EQ(scene->gp_jumpAni->getFrames().size(), 4u);
    EXPECT_FLOAT_EQ(scene->gp_jumpAni->getDelayPerUnit(), 0.1f);
    ASSERT_TRUE(scene->gp_getMpAni);
    EXPECT_EQ(scene->gp_getMpAni->getFrames().size(), 5u);

    // The reaper waits hidden off the right edge; the shots wait hidden on the play layer.
    EXPECT_EQ(skeletonFile(scene->gp_ghost.get()), "Mo_M1002.json");
    // The reaper waits at the height where it will later stand, 396, but far to the right at x
    // 1400.
    EXPECT_EQ(scene->gp_ghost->getPosition(), (gn::Vec2{1400, 396}));
    EXPECT_FLOAT_EQ(scene->gp_ghost->getScale(), 0.85f);
    EXPECT_FALSE(scene->gp_ghost->isVisible());
    for (const auto& shot : scene->gv_bullets) {
        const gn::Sprite* sprite = shot->gp_sprite.get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(madeFrom(sprite), "tan01-hd.png");
        EXPECT_EQ(sprite->getParent(), scene->gp_playLayer.get());
        EXPECT_EQ(sprite->getLocalZOrder(), 3);
        EXPECT_EQ(sprite->getPosition(), (gn::Vec2{250, 250}));
        EXPECT_FALSE(sprite->isVisible());
    }
}

// Builds a battle for each servant slot and compares everything that slot owns. Slots 1 to 9 have
// a sprite body with frame animations, while slots 10 to 15 have a skeleton body and no frame
// animations at all, so most columns are 0 for them.
TEST_F(ActorsTest, EachServantSlotBuildsItsBodyEffectsAndAnimations) {
    struct Case {
        int slot;
        const char* body;  // a frame for slots 1..9, a skeleton's file for 10..15
        float bodyScale;
        gn::Vec2 at;
        // Whether the body has a running action of its own. The last three slots have none, and
        // they also stand at another place, (80, 320).
        bool bobs;
        std::size_t attackFrames;
        std::size_t secondFrames;
        std::size_t effectFrames;
        // Compared only when effectFrames is above 0; elsewhere the 0 is a filler, as there is no
        // animation to ask for its delay.
        float effectSeconds;
        // How many of the three effect sprites exist, counted from the first. With 1, only
        // gp_unitEffect is set; with 3, as in slot 9, all of them are.
        int effects;
        float effectScale;
        const char* skill;
        gn::Vec2 skillAt;
    };
    // The unit code in the file name is not the slot number: slot 4 shows UT011 and slot 7 shows
    // UT021. Slot 9 shows that effect sprites and the effect animation are separate things: it has
    // three sprites at scale 3 but no frames in gp_unitEffectAni.
    const Case cases[] = {
        {1, "mv_UT001_01.png", 1, {60, 350}, true, 4, 0, 0, 0, 0, 0, nullptr, {}},
        {2, "mv_UT002_01.png", 1, {60, 350}, true, 4, 0, 0, 0, 0, 0, nullptr, {}},
        {3, "mv_UT003_01.png", 1.4f, {60, 350}, true, 6, 7, 0, 0, 0, 0, nullptr, {}},
        {4, "mv_UT011_01.png", 1, {60, 350}, true, 4, 0, 5, 0.1f, 1, 1, nullptr, {}},
        {5, "mv_UT012_01.png", 1, {60, 350}, true, 4, 0, 12, 0.07f, 1, 2.4f, nullptr, {}},
        {6, "mv_UT013_01.png", 1, {60, 350}, true, 4, 0, 14, 0.1f, 1, 2.5f, nullptr, {}},
        {7, "mv_UT021_01.png", 1, {60, 350}, true, 4, 0, 0, 0, 0, 0, nullptr, {}},
        {8, "mv_UT022_01.png", 1, {60, 350}, true, 4, 1, 5, 0.1f, 1, 1.5f, nullptr, {}},
        {9, "mv_UT023_01.png", 1, {60, 350}, true, 4, 1, 0, 0, 3, 3.0f, nullptr, {}},
        {10, "Sv001.json", 1, {60, 350}, true, 0, 0, 0, 0, 0, 0, nullptr, {}},
        {11, "Sv002.json", 1, {60, 350}, true, 0, 0, 0, 0, 0, 0, "Sk_Sv002.json", {668, 408}},
        {12, "Sv003.json", 1, {60, 350}, true, 0, 0, 0, 0, 0, 0, "Sk_Sv003.json", {300, 396}},
        {13, "Sv004.json", 1, {80, 320}, false, 0, 0, 0, 0, 0, 0, nullptr, {}},
        {14, "Sv005.json", 1, {80, 320}, false, 0, 0, 0, 0, 0, 0, nullptr, {}},
        {15, "Sv006.json", 1, {80, 320}, false, 0, 0, 0, 0, 0, 0, nullptr, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.slot);
        // The slot is stored before the battle is entered, because the build reads it to decide
        // which servant nodes to make.
        save("DB_UnitSlot", row.slot);
        // Every frame the servants' animations could name, more than any of them uses.
        for (const char* code : {"001", "002", "003", "011", "012", "013", "021", "022", "023"}) {
            const std::string unit = std::string("UT") + code;
            cacheFrames({"mv_" + unit + "_01.png"});
            for (const char* prefix : {"at01_", "at_ef01_", "at_ef02_"}) {
                // Joins prefix and code into a pattern: "at01_" with UT003 gives
                // "at01_UT003_%02d.png", numbered from 01 to 14. All codes are cached for every
                // slot, so a build that picks the wrong unit still finds frames and is caught by
                // the checks on names and counts.
                cacheFrames(frameNames((prefix + unit + "_%02d.png").c_str(), 1, 14));
            }
        }
        GameScene* scene = enterAndLoad();

        const bool sprite = row.slot < 10;
        // Both kinds of body are viewed as a plain node, so parent, z, scale, place and actions
        // are checked by the same lines below.
        const gn::Node* body =
            sprite ? static_cast<const gn::Node*>(scene->gp_unit.get()) : scene->gp_unitSpine.get();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(sprite ? madeFrom(body) : skeletonFile(body), row.body);
        // The member for the other kind of body must stay empty. The two members have different
        // types, so each is turned into a bool before the conditional picks one.
        EXPECT_FALSE(sprite ? static_cast<bool>(scene->gp_unitSpine) : static_cast<bool>(scene->gp_unit));
        EXPECT_EQ(body->getParent(), scene);
        EXPECT_EQ(body->getLocalZOrder(), 6);
        EXPECT_FLOAT_EQ(body->getScale(), row.bodyScale);
        EXPECT_EQ(body->getPosition(), row.at);
        EXPECT_EQ(body->getNumberOfRunningActions(), row.bobs ? 1u : 0u);
        if (!sprite) {
            EXPECT_EQ(scene->gp_unitSpine->getCurrentAnimation(0), "Mv");
            EXPECT_TRUE(scene->gp_unitSpine->isLooping(0));
        }

        // Counts a missing animation as 0 frames, so a 0 in the table covers slots that never make
        // that animation, and nothing reads through an empty pointer.
        auto frames = [](const gn::RefPtr<gn::Animation>& animation) {
            return animation ? animation->getFrames().size() : 0u;
        };
        EXPECT_EQ(frames(scene->gp_unitAttackAni), row.attackFrames);
        EXPECT_EQ(frames(scene->gp_unitAttackAni2), row.secondFrames);
        EXPECT_EQ(frames(scene->gp_unitEffectAni), row.effectFrames);
        if (row.effectFrames > 0) {
            EXPECT_FLOAT_EQ(scene->gp_unitEffectAni->getDelayPerUnit(), row.effectSeconds);
        }
        // Slots 1, 2 and 4 to 9 have four attack frames, and the last of them must be the very
        // frame object the cache holds for the body's picture. Slot 3, with six frames, is left
        // out because its attack is not held to this ending.
        if (row.attackFrames == 4) {
            EXPECT_EQ(scene->gp_unitAttackAni->getFrames().back().get(),
                      gn::SpriteFrameCache::shared().spriteFrameByName(row.body))
                << "the attack ends on the walk frame";
        }

        const gn::Sprite* effects[] = {scene->gp_unitEffect.get(), scene->gp_unitEffect2.get(),
                                       scene->gp_unitEffect3.get()};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Checks presence and absence together: with row.effects at 1, index 0 must exist
            // while 1 and 2 must be null. The assertion stops the test on a mismatch, and the next
            // line skips the sprites that are rightly absent.
            ASSERT_EQ(effects[i] != nullptr, i < row.effects);
            if (!effects[i]) continue;
            EXPECT_EQ(effects[i]->getParent(), scene);
            // One below the body's z of 6, so the effects are drawn behind the servant.
            EXPECT_EQ(effects[i]->getLocalZOrder(), 5);
            EXPECT_FLOAT_EQ(effects[i]->getScale(), row.effectScale);
            EXPECT_FALSE(effects[i]->isVisible()) << "each waits for its attack";
        }

        const gn::SkeletonNode* skill = scene->gp_unitSkill.get();
        // A null name in the row means that the slot has no skill node. Only slots 11 and 12 name
        // one, and a skill on any other slot fails here.
        ASSERT_EQ(skill != nullptr, row.skill != nullptr);
        if (skill) {
            EXPECT_EQ(skeletonFile(skill), row.skill);
            EXPECT_EQ(skill->getPosition(), row.skillAt);
            EXPECT_FALSE(skill->isVisible());
            EXPECT_EQ(skill->getCurrentAnimation(0), "St");
            EXPECT_FALSE(skill->isLooping(0));
        }
        restart();
    }
}

// Slot 0 stands for no servant. Each node and animation a servant could own must stay empty, so
// code that uses one has to check for it first.
TEST_F(ActorsTest, ABattleWithoutAServantHasNoServantNodes) {
    save("DB_UnitSlot", 0);
    GameScene* scene = enterAndLoad();
    EXPECT_FALSE(scene->gp_unit || scene->gp_unitSpine || scene->gp_unitSkill || scene->gp_unitEffect ||
                 scene->gp_unitEffect2 || scene->gp_unitEffect3);
    EXPECT_FALSE(scene->gp_unitAttackAni || scene->gp_unitAttackAni2 || scene->gp_unitEffectAni);
}

}  // namespace
}  // namespace gravenook::test
