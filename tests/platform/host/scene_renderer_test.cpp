/*
 * Draws small scenes and reads single pixels back to prove where each kind of node puts its
 * colours. Each test sets up its nodes, hangs them on the fixture's scene_, calls draw() and only
 * then samples, since a change to a node shows up in the pixels with the next draw(). Pixels where
 * nothing should be drawn are expected to be black. Most tests sample with at() in design points,
 * while the resized-window test reads raw window pixels through pixelAt(). The Director and
 * TextureCache are shared objects, so settings made on them reach beyond a single node.
 */
#include "SceneRendererFixture.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Sprite.h"

namespace gn::host {
namespace {

struct SpriteCase {
    const char* what;
    bool flipX;
    float rotation;
    Color3B tint;
    std::uint8_t opacity;
    Rgba left;   // what shows 5 points left of the anchor
    Rgba right;  // and 5 points right
};

TEST_F(SceneRendererTest, SpritesShowTheirImageWithFlipRotationTintAndOpacity) {
    // The expected colours follow from blending over black. Cyan multiplies red (255, 0, 0) by (0,
    // 1, 1), which leaves black, while blue passes unchanged. Opacity 128 scales 255 to 255 * 128
    // / 255 = 128.
    const std::vector<SpriteCase> cases{
        {"plain", false, 0, {255, 255, 255}, 255, kRed, kBlue},
        {"flipped", true, 0, {255, 255, 255}, 255, kBlue, kRed},
        {"half turn", false, 180, {255, 255, 255}, 255, kBlue, kRed},
        {"tinted cyan", false, 0, {0, 255, 255}, 255, kBlack, kBlue},
        {"half opacity", false, 0, {255, 255, 255}, 128, {128, 0, 0}, {0, 0, 128}},
    };
    for (const SpriteCase& c : cases) {
        // Every case draws at the same spot, so the previous sprite has to go first. This also
        // leaves exactly one child after the loop, which the quarter-turn check picks up with
        // front().
        scene_->removeAllChildren();
        Sprite* sprite = Sprite::create("halves.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition({100, 100});
        sprite->setFlippedX(c.flipX);
        sprite->setRotation(c.rotation);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        scene_->addChild(sprite);
        draw();
        EXPECT_TRUE(near(at(95, 100), c.left)) << c.what << ": left is " << describe(at(95, 100));
        EXPECT_TRUE(near(at(104, 100), c.right)) << c.what << ": right is " << describe(at(104, 100));
    }
    // A quarter turn clockwise puts the left (red) half above the anchor, the blue one below.
    Node* last = scene_->getChildren().front().get();
    // The last case left this sprite at opacity 128. Its flip and tint are already neutral, so
    // only opacity and rotation need setting.
    last->setOpacity(255);
    last->setRotation(90);
    draw();
    EXPECT_TRUE(near(at(100, 105), kRed)) << describe(at(100, 105));
    EXPECT_TRUE(near(at(100, 95), kBlue)) << describe(at(100, 95));
}

TEST_F(SceneRendererTest, ChildrenFollowTheParentsTransformAndTheShowAllFit) {
    // The scale is the smaller of 568 / 1136 = 0.5 and 640 / 640 = 1. The picture is then 320
    // high, which leaves (640 - 320) / 2 = 160 for each band.
    Director::shared().getSurface().setFrameSize(
        {568, 640});  // half as wide: scale 0.5, bands above and below
    Node* parent = Node::create();
    parent->setPosition({200, 100});
    parent->setScale(2.0f);
    Sprite* sprite = Sprite::create("halves.png");
    // The parent's scale applies to the child's offset as well as to its size: 200 + 10 * 2 = 220.
    sprite->setPosition({10, 0});  // at design (220, 100)
    parent->addChild(sprite);
    scene_->addChild(parent);
    draw();
    // Design (220 - 10, 100) is red and (220 + 10, 100) blue; in the window, x / 2 and
    // 160 + (640 - y) / 2.
    EXPECT_TRUE(near(pixelAt(surface_, 105, 430), kRed)) << describe(pixelAt(surface_, 105, 430));
    // Column 114 covers design x 228..230, inside the blue half, which spans 220..240 at double
    // size. Row 430 is 160 + (640 - 100) / 2.
    EXPECT_TRUE(near(pixelAt(surface_, 114, 430), kBlue)) << describe(pixelAt(surface_, 114, 430));
    // The Director is shared, so the size is put back here. The checks above are EXPECTs, which
    // let the test run on to this line even when they fail.
    Director::shared().getSurface().setFrameSize({1136, 640});
}

TEST_F(SceneRendererTest, AMissingImageIsATranslucentBoxOfItsSize) {
    // With no file to take a size from, the box gets its 40 x 40 from the policy, which is set
    // before the sprite is created.
    TextureCache::shared().setMissingImagePolicy(MissingImagePolicy::Placeholder, {40, 40});
    Sprite* sprite = Sprite::create("Nowhere.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition({300, 300});  // the box spans 280..320 both ways
    scene_->addChild(sprite);
    draw();
    // Two opposite corners, each 3 points inside the box, pin down both its size and its centring.
    EXPECT_TRUE(near(at(283, 317), kPlaceholderOnBlack)) << describe(at(283, 317));
    EXPECT_TRUE(near(at(317, 283), kPlaceholderOnBlack)) << describe(at(317, 283));
    // Beside it (away from the file name written across its middle) nothing is drawn.
    EXPECT_TRUE(near(at(276, 315), kBlack)) << describe(at(276, 315));
    EXPECT_TRUE(near(at(300, 324), kBlack)) << describe(at(300, 324));
    EXPECT_EQ(engine_.countLogged("Nowhere.png"), 1);
    draw();
    EXPECT_EQ(engine_.countLogged("Nowhere.png"), 1) << "a missing file is logged once";
}

TEST_F(SceneRendererTest, AHalfFilledBarShowsTheHalfNearItsMidpoint) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("halves.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::Bar);
    // Midpoint x 0 anchors the fill at the left edge, and the change rate {1, 0} lets only the
    // width vary. Half of 20 points leaves 90..100 visible. The image is cut rather than squeezed:
    // squeezed into that span, it would show blue at 95.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition({100, 100});
    scene_->addChild(bar);
    draw();
    EXPECT_TRUE(near(at(95, 100), kRed)) << describe(at(95, 100));
    EXPECT_TRUE(near(at(104, 100), kBlack)) << describe(at(104, 100));

    bar->setMidpoint({1, 0.5f});  // now it grows from the right
    draw();
    EXPECT_TRUE(near(at(95, 100), kBlack)) << describe(at(95, 100));
    EXPECT_TRUE(near(at(104, 100), kBlue)) << describe(at(104, 100));
}

TEST_F(SceneRendererTest, ACharacterMapLabelPicksEachGlyphFromItsStartCharacter) {
    // Each glyph's cell is its character minus '0', so "201" takes cells 2, 0 and 1: blue, red,
    // green. The digits sit 10 points apart from x 400, and the samples fall in the middle of
    // each.
    LabelAtlas* number = LabelAtlas::create("201", "digits.png", 10, 10, '0');
    ASSERT_NE(number, nullptr);
    number->setAnchorPoint({0, 0});
    number->setPosition({400, 400});
    scene_->addChild(number);
    draw();
    EXPECT_TRUE(near(at(405, 405), kBlue)) << describe(at(405, 405));
    EXPECT_TRUE(near(at(415, 405), kRed)) << describe(at(415, 405));
    EXPECT_TRUE(near(at(425, 405), kGreen)) << describe(at(425, 405));
}

TEST_F(SceneRendererTest, ACharacterMapLabelWithoutItsMapWritesItsDigitsInTheFallbackFont) {
    engine_.usePlaceholderImages();
    LabelAtlas* number = LabelAtlas::create("47", "no_such_digits.png", 30, 40, '0');
    ASSERT_NE(number, nullptr);
    number->setAnchorPoint({0, 0});
    number->setPosition({400, 400});
    number->setColor({255, 0, 0});
    scene_->addChild(number);
    draw();
    // Each digit inside its own 30 x 40 cell, in the label's colour; no placeholder box.
    for (const float left : {400.0f, 430.0f}) {
        // Counted afresh for each cell, so that one digit spilling over or drawn large cannot
        // stand in for a missing neighbour.
        int lit = 0;
        for (float x = left; x < left + 30; ++x) {
            for (float y = 400; y < 440; ++y) {
                const Rgba pixel = at(x, y);
                EXPECT_FALSE(near(pixel, kPlaceholderOnBlack)) << x << "," << y;
                // Only clearly red pixels count, which leaves out dim glyph edges blended into the
                // black. More than 40 of the cell's 1200 must pass.
                if (pixel.r > 128 && pixel.g < 40 && pixel.b < 40) ++lit;
            }
        }
        EXPECT_GT(lit, 40) << "cell at x " << left;
    }
    EXPECT_TRUE(near(at(461, 420), kBlack)) << "past the last cell: " << describe(at(461, 420));
}

TEST_F(SceneRendererTest, AScrollViewShowsItsContentOnlyThroughItsWindow) {
    ScrollView* view = ScrollView::create({10, 40});
    ASSERT_NE(view, nullptr);
    view->setPosition({600, 100});  // the window spans x 600..610
    Sprite* sprite = Sprite::create("halves.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({0, 0});  // red on 600..610, blue on 610..620, outside the window
    view->getContainer()->addChild(sprite);
    view->setContentOffset({0, 0});
    scene_->addChild(view);
    draw();
    EXPECT_TRUE(near(at(605, 105), kRed)) << describe(at(605, 105));
    // The same row shows red at x 605, so the image does cover this height and only the window's
    // right edge at 610 can hide the blue half.
    EXPECT_TRUE(near(at(615, 105), kBlack)) << describe(at(615, 105));
}

TEST_F(SceneRendererTest, PixelsOfTexturesTheGameDroppedAreFreed) {
    Sprite* sprite = Sprite::create("halves.png");
    scene_->addChild(sprite);
    draw();
    EXPECT_EQ(drawing_->pixels().size(), 1u);
    // Runs a full prune interval while the texture is still in use, to show that pruning spares
    // it.
    for (int i = 0; i < SceneRenderer::kPixelPruneFrames; ++i) draw();
    EXPECT_EQ(drawing_->pixels().size(), 1u) << "a cached texture keeps its pixels";

    // Both the sprite in the scene and the cache entry have to go before the texture counts as
    // dropped. The entry in pixels() is then expected to vanish within another interval of draws.
    sprite->removeFromParent();
    TextureCache::shared().removeTextureForKey("halves.png");
    for (int i = 0; i < SceneRenderer::kPixelPruneFrames; ++i) draw();
    EXPECT_EQ(drawing_->pixels().size(), 0u);
}

}  // namespace
}  // namespace gn::host
