// What the renderer reads back from widgets: a label's shadow colour, the sheet frame a
// nine-slice sprite was cut from, an edit box's text colours.
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace gn {
namespace {

// Reads widget state back through the getters that drawing depends on, including the cases where
// the answer is a default or null. Each test builds its own EngineHarness first, then creates a
// widget, changes it and compares what the getters return.
TEST(WidgetAccessors, AShadowWithoutAColourIsBlackEvenAfterAColouredOne) {
    testing::EngineHarness engine;
    Label* label = Label::createWithTTF("Stage", "f.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->enableShadow(Color4B{255, 255, 255, 255}, {2, -2}, 1);
    EXPECT_EQ(label->getShadowColor(), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(label->getShadowBlurRadius(), 1);
    // This overload takes no colour, so it has to reset the white left by the call above instead
    // of keeping it.
    label->enableShadow({3, -3});
    EXPECT_EQ(label->getShadowColor(), Label::kDefaultShadowColor);
    EXPECT_EQ(label->getShadowOffset(), (Vec2{3, -3}));
}

TEST(WidgetAccessors, ANineSliceKeepsTheFrameItWasCutFrom) {
    testing::EngineHarness engine;
    engine.registerImage("sheet.png", {64, 64});
    Texture2D* sheet = TextureCache::shared().addImage("sheet.png");
    SpriteFrame* frame = SpriteFrame::create(sheet, {8, 8, 24, 12}, true, {0, 0}, {24, 12});
    SpriteFrameCache::shared().addSpriteFrame(frame, "Bar.png");
    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("Bar.png");
    ASSERT_NE(bar, nullptr);
    // Emptying the cache first means the getter can't pass by looking the name up again.
    SpriteFrameCache::shared().removeAll();  // the sprite holds what it shows
    ASSERT_NE(bar->getSpriteFrame(), nullptr);
    EXPECT_EQ(bar->getSpriteFrame()->rect(), (Rect{8, 8, 24, 12}));
    EXPECT_TRUE(bar->getSpriteFrame()->isRotated());

    // A nine-slice made from a whole image has no sheet frame, so readers must expect null here.
    Scale9Sprite* whole = Scale9Sprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getSpriteFrame(), nullptr);
}

TEST(WidgetAccessors, AnEditBoxReportsItsTextAndPlaceholderColours) {
    testing::EngineHarness engine;
    EditBox* box = EditBox::create({200, 40});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getFontColor(), colors::kWhite);
    box->setFontColor({10, 20, 30});
    // The two colours differ in each channel, so a getter that returned the other one's value
    // would show up.
    box->setPlaceholderFontColor({40, 50, 60});
    EXPECT_EQ(box->getFontColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(box->getPlaceholderFontColor(), (Color3B{40, 50, 60}));
}

}  // namespace
}  // namespace gn
