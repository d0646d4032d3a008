// The battle's landscape: the layers and their drawing order, the picture sets of each mode and
// map, the main mode's stage change on the layers it has, the danger overlay, and the scroll
// with its strict wrap.
#include "battle/BattleTestSupport.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

// A picture set's number and its ground picture. The ground is named in full because its name
// doesn't follow from the number: sets 2 and 12 share Bg02_Under.png, while set 3 uses
// Bg_Under01.png and set 13 Bg_Under02.png.
struct Pictures {
    int set;
    const char* ground;
};

// Adds one check for a whole set of seven pictures, used alike for the normal set and the boss
// set. Its assertion leaves only the helper, so the calling test goes on to its next line.
class BackgroundTest : public BattleTest {
protected:
    // The seven pictures of `pictures` show set `set` on their own parents and places.
    static void expectSet(const GameScene& scene, const std::array<gn::RefPtr<gn::Sprite>, 7>& pictures,
                          Pictures expected) {
        // Pads the number to two digits, so 0 gives "00", 1 gives "01" and 12 stays "12".
        const std::string set = (expected.set < 10 ? "0" : "") + std::to_string(expected.set);
        // Index 0 is the backdrop, 1 and 2 the two copies of the far strip, 3 and 4 those of the
        // near strip, and 5 and 6 those of the ground. Copies share one picture, so the scroll can
        // put one beside the other.
        const std::string frames[7] = {"Bg_Stage" + set + "_01.png",
                                       "Bg_Stage" + set + "_02.png",
                                       "Bg_Stage" + set + "_02.png",
                                       "Bg_Stage" + set + "_03.png",
                                       "Bg_Stage" + set + "_03.png",
                                       expected.ground,
                                       expected.ground};
        for (std::size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            const gn::Sprite* picture = pictures[i].get();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(madeFrom(picture), frames[i]);
            // The backdrop hangs on the scene and doesn't scroll; each other picture i hangs on
            // layer i - 1. Picture 3, a near strip, thus belongs to layer 2, and the pictures keep
            // fixed places while their layers move.
            EXPECT_EQ(picture->getParent(),
                      i == 0 ? static_cast<const gn::Node*>(&scene) : scene.gp_bgLayer[i - 1].get());
            EXPECT_EQ(picture->getAnchorPoint(), (gn::Vec2{0, 0}));
            EXPECT_EQ(picture->getPosition(), (gn::Vec2{0, i < 5 ? 173.0f : 0.0f}));
            EXPECT_FLOAT_EQ(picture->getScale(), i == 0 || i >= 5 ? 1.136f : 1.623f);
        }
    }
};

// Checks the seven layers against one list that is both their expected build and their expected
// drawing order. The play layer comes fifth, between the strips and the ground.
TEST_F(BackgroundTest, TheLayersStackTheGroundInFrontOfTheMonsters) {
    GameScene* scene = enterAndLoad();
    const gn::Node* layers[7] = {scene->gp_bgLayer[0].get(), scene->gp_bgLayer[1].get(),
                                 scene->gp_bgLayer[2].get(), scene->gp_bgLayer[3].get(),
                                 scene->gp_playLayer.get(),  scene->gp_bgLayer[4].get(),
                                 scene->gp_bgLayer[5].get()};
    // Where each starts, less how far the strips have scrolled since the build.
    const float far = scene->gp_bgLayer[0]->getPositionX();
    const float near = scene->gp_bgLayer[2]->getPositionX();
    // The far strip moves at half the near strip's speed, so after any number of frames its offset
    // must be half as large. This ties the two readings together before they are used as expected
    // values.
    EXPECT_FLOAT_EQ(far * 2, near);
    // A second copy starts one screen width, 1136, to the left of the first. If far reads 5 and
    // near 10, the expected places are 5, -1131, 10, -1126, 0, 10 and -1126.
    const float startX[7] = {far, far - 1136, near, near - 1136, 0, near, near - 1136};
    // The play layer and the ground share z 2, so z alone doesn't put the ground in front. That
    // rests on their order among equals, which the position check in the loop covers.
    const int z[7] = {1, 1, 1, 1, 2, 2, 2};
    // The child list is read only after sorting, as its order stands for the drawing order from
    // here on.
    scene->sortAllChildren();
    std::vector<const gn::Node*> drawn;
    for (const auto& child : scene->getChildren()) drawn.push_back(child.get());
    std::size_t previous = 0;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(layers[i], nullptr);
        EXPECT_EQ(layers[i]->getParent(), scene);
        EXPECT_EQ(layers[i]->getLocalZOrder(), z[i]);
        EXPECT_EQ(layers[i]->getPosition(), (gn::Vec2{startX[i], 0}));
        EXPECT_EQ(layers[i]->getAnchorPoint(), (gn::Vec2{0, 0}));
        // The position in the sorted list must grow from one layer to the next. The first has
        // nothing before it, so the comparison starts at index 1.
        const std::size_t at =
            static_cast<std::size_t>(std::find(drawn.begin(), drawn.end(), layers[i]) - drawn.begin());
        if (i > 0) {
            EXPECT_GT(at, previous) << "drawn in this order";
        }
        previous = at;
    }
    // The backdrop behind everything, the boss backdrop over it.
    EXPECT_EQ(scene->gp_bg[0]->getLocalZOrder(), 0);
    EXPECT_LT(std::find(drawn.begin(), drawn.end(), scene->gp_bg[0].get()),
              std::find(drawn.begin(), drawn.end(), scene->gp_bgBoss[0].get()));
}

// Runs the battle in modes other than the main one and checks the set each shows. Modes 112 and
// 140 share set 0, and in all of them the boss array must hold no pictures.
TEST_F(BackgroundTest, EachModeAndMapShowsItsOwnSet) {
    struct Case {
        int mode;
        Pictures normal;
    };
    for (const Case& row :
         {Case{1, {1, "Bg01_Under.png"}}, Case{3, {2, "Bg02_Under.png"}}, Case{4, {12, "Bg02_Under.png"}},
          Case{5, {3, "Bg_Under01.png"}}, Case{6, {13, "Bg_Under02.png"}}, Case{8, {14, "Bg04_Under.png"}},
          Case{112, {0, "Bg00_Under.png"}}, Case{140, {0, "Bg00_Under.png"}}}) {
        SCOPED_TRACE(row.mode);
        // The mode is set before the battle is entered, since the build chooses the picture set by
        // it.
        setMode(row.mode);
        GameScene* scene = enterAndLoad();
        expectSet(*scene, scene->gp_bg, row.normal);
        for (const auto& picture : scene->gp_bgBoss)
            EXPECT_FALSE(picture) << "only the main mode has a boss set";
        for (const auto& picture : scene->gp_bg) EXPECT_EQ(picture->getOpacity(), 255);
        restart();
    }
}

// Moves one main-mode battle through stages 2 to 4 by calling initBg again on the living scene. In
// these four stages the boss set's number is the normal one plus 10, and the danger text of stage
// 4 is that of stage 1.
TEST_F(BackgroundTest, TheMainModesStagesCarryAHiddenBossSet) {
    struct Case {
        int stage;
        Pictures normal;
        Pictures boss;
        const char* danger;
    };
    GameScene* scene = enterAndLoad();
    // The strips must not move by themselves here, or the -400 set below would have changed by the
    // time it is checked.
    scene->unschedule(&GameScene::bgLoop);
    expectSet(*scene, scene->gp_bg, {1, "Bg01_Under.png"});
    expectSet(*scene, scene->gp_bgBoss, {11, "Bg01_Under.png"});
    for (const auto& picture : scene->gp_bgBoss) {
        // The boss set is both invisible and at opacity 0, so bringing it in takes a change to
        // each.
        EXPECT_FALSE(picture->isVisible());
        EXPECT_EQ(picture->getOpacity(), 0);
    }
    EXPECT_EQ(engine.textOf(scene->gp_dangerLabel.get()), "Danger1");

    for (const Case& row : {Case{2, {2, "Bg02_Under.png"}, {12, "Bg02_Under.png"}, "Danger2"},
                            Case{3, {3, "Bg_Under01.png"}, {13, "Bg_Under02.png"}, "Danger3"},
                            Case{4, {4, "Bg04_Under.png"}, {14, "Bg04_Under.png"}, "Danger1"}}) {
        SCOPED_TRACE(row.stage);
        // The strips stand wherever they scrolled to; the stage keeps them.
        scene->gp_bgLayer[2]->setPosition(-400, 0);
        // Kept to show after initBg that the layer is still the same object. A layer rebuilt at
        // the same place would pass the position check but not this one.
        const gn::Node* nearLayer = scene->gp_bgLayer[2].get();
        // Weak references don't keep their target alive. Both can expire only if the scene really
        // lets go of the old nodes, which a plain pointer could not show.
        const gn::WeakRef<gn::Sprite> oldPicture(scene->gp_bg[3].get());
        const gn::WeakRef<gn::Sprite> oldDanger(scene->gp_danger.get());
        (void)gn::TextureCache::shared().addImage(numbered("PlayBg%02d.png", row.stage - 1));

        // The stage is set first because initBg picks the pictures, the danger text and the
        // textures by it.
        scene->gi_stage = row.stage;
        scene->initBg();
        // A single frame is short enough that the fade-in is still under way when the opacities
        // are checked below.
        engine.stepFrames(1);
        EXPECT_TRUE(oldPicture.expired()) << "the last stage's pictures are gone";
        EXPECT_TRUE(oldDanger.expired());
        EXPECT_EQ(scene->gp_bgLayer[2].get(), nearLayer);
        EXPECT_EQ(nearLayer->getPositionX(), -400);
        expectSet(*scene, scene->gp_bg, row.normal);
        expectSet(*scene, scene->gp_bgBoss, row.boss);
        EXPECT_EQ(engine.textOf(scene->gp_dangerLabel.get()), row.danger);
        // The previous stage's texture, PlayBg01.png when stage 2 begins, was loaded on purpose
        // just before initBg. Without that load it might never have been in the cache, and finding
        // nothing would prove nothing.
        EXPECT_EQ(gn::TextureCache::shared().textureForKey(numbered("PlayBg%02d.png", row.stage - 1)),
                  nullptr);
        EXPECT_NE(gn::TextureCache::shared().textureForKey(numbered("Mo_DM%03d.png", row.stage)), nullptr);
        EXPECT_NE(gn::TextureCache::shared().textureForKey(numbered("Mo_SM%03d.png", row.stage)), nullptr);
        // The backdrop and strips fade in; the ground stands at once.
        for (int i = 0; i < 5; ++i) EXPECT_LT(scene->gp_bg[i]->getOpacity(), 255) << i;
        EXPECT_EQ(scene->gp_bg[5]->getOpacity(), 255);
        // By 0.8 s the fade must have ended. With the check right after the change, this shows
        // that the pictures start below full opacity and do reach it.
        engine.advanceSeconds(0.8);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(scene->gp_bg[i]->getOpacity(), 255) << i;
        // The fade-in belongs to the normal set; the boss set must still be hidden once it is
        // over.
        for (const auto& picture : scene->gp_bgBoss) EXPECT_FALSE(picture->isVisible());
    }
    EXPECT_NE(gn::TextureCache::shared().textureForKey("Ef06_DM004.png"), nullptr) << "stage 4's aura";
}

TEST_F(BackgroundTest, TheDangerOverlayWaitsHiddenWithItsModesOutline) {
    // Each pair gives a mode and its outline width: 2 in mode 0, 1 in modes 3 and 101. The label's
    // place, size and z don't depend on the mode.
    for (auto [mode, outline] : {std::pair{0, 2}, std::pair{3, 1}, std::pair{101, 1}}) {
        SCOPED_TRACE(mode);
        setMode(mode);
        GameScene* scene = enterAndLoad();
        const gn::Label* label = scene->gp_dangerLabel.get();
        EXPECT_EQ(label->getPosition(), (gn::Vec2{568, 420}));
        EXPECT_FLOAT_EQ(label->getFontSize(), 32);
        EXPECT_EQ(label->getOutlineWidth(), outline);
        EXPECT_EQ(label->getLocalZOrder(), 8);
        EXPECT_EQ(madeFrom(scene->gp_danger.get()), "Play_Danger01.png");
        EXPECT_EQ(scene->gp_danger->getPosition(), (gn::Vec2{568, 450}));
        EXPECT_EQ(scene->gp_danger->getLocalZOrder(), 8);
        // The casts give both entries one type, which a braced list in a range loop needs.
        for (const gn::Node* node :
             {static_cast<const gn::Node*>(label), static_cast<const gn::Node*>(scene->gp_danger.get())}) {
            EXPECT_FALSE(node->isVisible());
            EXPECT_EQ(node->getOpacity(), 0);
        }
        restart();
    }
}

TEST_F(BackgroundTest, StripsScrollByTheWorldsSpeedAndWrapOnlyPastTheEdges) {
    struct Case {
        const char* what;
        float speed;
        // Each value is given to both copies of a strip, so the copies lie on top of each other.
        // Each layer's wrap is thus tested by itself and not by its distance from the other copy.
        float farX, nearX;          // before
        float farAfter, nearAfter;  // after one scroll
    };
    GameScene* scene = enterAndLoad();
    scene->unschedule(&GameScene::bgLoop);
    // A wrap moves a layer by 2272, two widths of 1136, and only once it is beyond 1136 on either
    // side. With speed 12 from 1130, the far strip reaches 1136 and stays, while the near one
    // reaches 1142 and goes to -1130. With speed -12 from -1131 and -1125, both reach -1137 and go
    // to 1135.
    for (const Case& row :
         {Case{"standing still", 0, 300, -700, 300, -700},
          Case{"the far strip at half the speed", 10, 0, 0, 5, 10},
          Case{"exactly at the right edge stays", 12, 1130, 1130, 1136, -1130},
          Case{"just past it wraps behind", 14, 1130, 1124, 1137 - 2272, 1138 - 2272},
          Case{"leftwards, exactly at the left edge stays", -12, -1130, -1124, -1136, -1136},
          Case{"leftwards past it wraps", -12, -1131, -1125, -1137 + 2272, -1137 + 2272}}) {
        SCOPED_TRACE(row.what);
        scene->gf_scrollSpeed = row.speed;
        for (int i : {0, 1}) scene->gp_bgLayer[i]->setPosition(row.farX, 0);
        for (int i : {2, 3}) scene->gp_bgLayer[i]->setPosition(row.nearX, 0);
        // Called by hand after the schedule was removed, so exactly one step lies between the
        // places set and the places read. In that step the near strip moves by the whole scroll
        // speed.
        scene->bgLoop(1.0f / 60);
        for (int i : {0, 1}) EXPECT_FLOAT_EQ(scene->gp_bgLayer[i]->getPositionX(), row.farAfter) << i;
        for (int i : {2, 3}) EXPECT_FLOAT_EQ(scene->gp_bgLayer[i]->getPositionX(), row.nearAfter) << i;
        // Each ground copy runs with its near copy.
        EXPECT_EQ(scene->gp_bgLayer[4]->getPosition(), scene->gp_bgLayer[2]->getPosition());
        EXPECT_EQ(scene->gp_bgLayer[5]->getPosition(), scene->gp_bgLayer[3]->getPosition());
        for (int i = 0; i < 6; ++i) EXPECT_EQ(scene->gp_bgLayer[i]->getPositionY(), 0);
    }
}

// Lets the battle run and checks after every frame that no gap opens. At 7.5 a step, 1000 steps
// move a near strip 7500 units, more than three rounds of 2272, so the wrap is passed several
// times.
TEST_F(BackgroundTest, TheTwoCopiesOfAStripAlwaysCoverTheScreen) {
    GameScene* scene = enterAndLoad();
    scene->gf_scrollSpeed = 7.5f;
    scene->gb_barrier = true;  // the monsters' hits would end the battle before the strips do
    for (int frame = 0; frame < 1000; ++frame) {
        engine.stepFrames(1);
        for (auto [first, second] : {std::pair{0, 1}, std::pair{2, 3}}) {
            const float a = scene->gp_bgLayer[first]->getPositionX();
            const float b = scene->gp_bgLayer[second]->getPositionX();
            // The distance stays at 1136 even when one copy wraps: copies at 1137 and 1 become
            // -1135 and 1. The tolerance takes up rounding from many small float steps.
            ASSERT_NEAR(std::abs(a - b), 1136, 0.01f) << "frame " << frame;
            // One copy must begin at or left of the screen's left edge and the other at or right
            // of it. With places -1036 and 100, the first covers the screen up to 100 and the
            // second covers the rest.
            ASSERT_LE(std::min(a, b), 0.0f) << "frame " << frame;
            ASSERT_GE(std::max(a, b), 0.0f) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace gravenook::test
