// The screens' rows as their builders add them: table order and depth, missing art as an empty
// image, the one font choice, the labels' edges and boxes, and buttons that answer a tap.
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "shell/ScreenRows.h"
#include "shell/TextTable.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace gravenook {
namespace {

// Frame and file share this size, so only the resource name tells which of the two an image was
// made from.
constexpr gn::Size kArt{40, 20};

// Gives each test a running scene with one empty layer and two pictures, each of which can be
// reached in one way only: one as a frame, the other as a file.
class ScreenRowsTest : public ::testing::Test {
protected:
    ScreenRowsTest() {
        // The images are registered before the texture cache is asked for the sheet, because the
        // frame below is cut from the texture that call returns.
        engine.registerImage("Sheet.png", {200, 200});
        engine.registerImage("File.png", kArt);
        // "Frame.png" as a frame of the loaded sheet, not as a file of its own.
        gn::Texture2D* sheet = gn::TextureCache::shared().addImage("Sheet.png");
        gn::SpriteFrameCache::shared().addSpriteFrame(
            gn::SpriteFrame::create(sheet, {0, 0, kArt.width, kArt.height}, false, {}, kArt), "Frame.png");
        gn::Scene* scene = gn::Scene::create();
        // The fixture only borrows this pointer; the layer hangs in the running scene, and nothing
        // here releases it.
        layer = gn::Layer::create();
        scene->addChild(layer);
        engine.runScene(scene);
    }

    // Reads the child list from front to back as the drawing order. Rows that are not named show
    // up as empty strings, so a table checked this way needs .named on its rows.
    static std::vector<std::string> drawingOrder(const gn::Node* parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->getChildren()) names.push_back(child->getName());
        return names;
    }

    gn::testing::EngineHarness engine;
    gn::Layer* layer = nullptr;
};

TEST_F(ScreenRowsTest, ImagesComeFromAFrameOrAFileAndMissingArtIsAnEmptyImage) {
    struct Case {
        Art art;
        std::string resource;  // what the image was made from; empty for the empty image
        gn::Size size;
    };
    // The two crossed cases matter most: frame("File.png") must not fall back to the file of that
    // name, nor file("Frame.png") to the frame. Both end as an empty image of size zero, just like
    // art that exists nowhere.
    for (const Case& c : {Case{frame("Frame.png"), "Frame.png", kArt},
                          Case{file("File.png"), "File.png", kArt}, Case{frame("File.png"), "", {}},
                          Case{file("Frame.png"), "", {}}, Case{frame("Missing.png"), "", {}}}) {
        SCOPED_TRACE(std::string(c.art.name));
        // The images pile up on the one layer from case to case, so the checks look only at the
        // returned sprite and never at the child count.
        gn::Sprite* image = addImage(layer, ImageRow{.art = c.art, .position = {10, 20}, .z = 3});
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getResourceName(), c.resource);
        EXPECT_EQ(image->getContentSize(), c.size);
        // The row still places the empty image, so what hangs on it has a place.
        EXPECT_EQ(image->getParent(), layer);
        EXPECT_EQ(image->getPosition(), (gn::Vec2{10, 20}));
        EXPECT_EQ(image->getLocalZOrder(), 3);
    }
}

TEST_F(ScreenRowsTest, AnImageRowSetsEveryFieldItGives) {
    // Each value here differs from what a plain row gives, so a field that the builder forgot to
    // pass on would fail its check below.
    const ImageRow row{.art = frame("Frame.png"),
                       .position = {5, 6},
                       .z = 2,
                       .anchor = kBottomLeftAnchor,
                       .scale = 1.5f,
                       .opacity = 180,
                       .tint = {100, 100, 100},
                       .flipX = true,
                       .flipY = true,
                       .hidden = true,
                       .named = true};
    const gn::Sprite* image = addImage(layer, row);
    // The name comes from the art and not from a field of its own; .named only switches it on.
    EXPECT_EQ(image->getName(), "Frame.png");
    EXPECT_EQ(image->getAnchorPoint(), kBottomLeftAnchor);
    EXPECT_FLOAT_EQ(image->getScale(), 1.5f);
    EXPECT_EQ(image->getOpacity(), 180);
    EXPECT_EQ(image->getColor(), (gn::Color3B{100, 100, 100}));
    EXPECT_TRUE(image->isFlippedX());
    EXPECT_TRUE(image->isFlippedY());
    EXPECT_FALSE(image->isVisible());

    // A row with nothing but art pins the defaults: no name, centre anchor, white tint, visible.
    const gn::Sprite* plain = addImage(layer, ImageRow{.art = frame("Frame.png")});
    EXPECT_EQ(plain->getName(), "");
    EXPECT_EQ(plain->getAnchorPoint(), kCentreAnchor);
    EXPECT_EQ(plain->getColor(), gn::colors::kWhite);
    EXPECT_TRUE(plain->isVisible());
}

TEST_F(ScreenRowsTest, RowsOfEqualDepthDrawInTableOrderAndDeeperOnesAfter) {
    // None of these four frames exists. The names are still set on the empty images, which is all
    // the order check needs. Being constexpr, the table also keeps ImageRow usable for tables
    // built at compile time.
    constexpr std::array rows{
        ImageRow{.art = frame("A"), .z = 2, .named = true},
        ImageRow{.art = frame("B"), .z = 1, .named = true},
        ImageRow{.art = frame("C"), .z = 2, .named = true},
        ImageRow{.art = frame("D"), .z = 1, .named = true},
    };
    addImages(layer, rows);
    // Depth 1 comes first with B and D, then depth 2 with A and C; within a depth the order of the
    // table holds, so the sort has to be stable.
    EXPECT_EQ(drawingOrder(layer), (std::vector<std::string>{"B", "D", "A", "C"}));
}

TEST_F(ScreenRowsTest, TheTextFontIsTheScreensIndexAndTheNumberFontIsEveryLanguages) {
    struct Case {
        Font font;
        int fontIndex;
        std::string_view file;
    };
    // Font::Number ignores the index it is given. For Font::Text an index of -1 or of
    // fontList.size(), just outside either end, falls back to the number font instead of reading
    // past the list.
    for (const Case& c :
         {Case{Font::Text, 0, fontList[0]}, Case{Font::Text, 2, fontList[2]},
          Case{Font::Number, 2, fontList[kNumberFontIndex]}, Case{Font::Text, -1, fontList[kNumberFontIndex]},
          Case{Font::Text, static_cast<int>(fontList.size()), fontList[kNumberFontIndex]}}) {
        SCOPED_TRACE(c.fontIndex);
        // Checked twice, once on the lookup alone and once on a finished label, so that addLabel
        // cannot choose its font by some other rule.
        EXPECT_EQ(fontFile(c.font, c.fontIndex), c.file);
        const gn::Label* label =
            addLabel(layer, LabelRow{c.font, 20, {}, kCentreAnchor, 0, {}}, "x", c.fontIndex);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontFile(), std::string(c.file));
    }
}

TEST_F(ScreenRowsTest, ALabelRowGivesItsPlaceEdgeBoxAndAlignment) {
    // The row is filled by position: font, size, position, anchor, depth, edge. Reordering the
    // fields of LabelRow would break this line, while the named form further down depends on their
    // order only.
    const gn::Label* shadowed =
        addLabel(layer, LabelRow{Font::Text, 22, {75, 120}, kRightAnchor, 4, kShadow}, "A", 2);
    ASSERT_NE(shadowed, nullptr);
    EXPECT_EQ(shadowed->getString(), "A");
    EXPECT_FLOAT_EQ(shadowed->getFontSize(), 22);
    EXPECT_EQ(shadowed->getPosition(), (gn::Vec2{75, 120}));
    EXPECT_EQ(shadowed->getAnchorPoint(), kRightAnchor);
    EXPECT_EQ(shadowed->getLocalZOrder(), 4);
    EXPECT_TRUE(shadowed->isShadowEnabled());
    EXPECT_EQ(shadowed->getShadowColor(), palette::kBlack);
    EXPECT_EQ(shadowed->getShadowOffset(), (gn::Vec2{2, -2}));
    EXPECT_EQ(shadowed->getShadowBlurRadius(), 1);
    // A label has one edge at a time: a shadow leaves the outline at width 0, and the outlined
    // label below has no shadow.
    EXPECT_EQ(shadowed->getOutlineWidth(), 0);

    const LabelRow boxed{.font = Font::Number,
                         .size = 18,
                         .edge = outline(palette::kRed, 3),
                         .box = {300, 60},
                         .align = gn::TextHAlignment::Right,
                         .verticalAlign = gn::TextVAlignment::Center,
                         .scale = 0.5f,
                         .hidden = true};
    const gn::Label* outlined = addLabel(layer, boxed, "12", 0);
    ASSERT_NE(outlined, nullptr);
    EXPECT_FALSE(outlined->isShadowEnabled());
    EXPECT_EQ(outlined->getOutlineWidth(), 3);
    EXPECT_EQ(outlined->getOutlineColor(), palette::kRed);
    EXPECT_EQ(outlined->getDimensions(), (gn::Size{300, 60}));
    EXPECT_EQ(outlined->getHorizontalAlignment(), gn::TextHAlignment::Right);
    EXPECT_EQ(outlined->getVerticalAlignment(), gn::TextVAlignment::Center);
    EXPECT_FLOAT_EQ(outlined->getScale(), 0.5f);
    EXPECT_FALSE(outlined->isVisible());

    // A label without a size is no label; nothing is added for it.
    EXPECT_EQ(addLabel(layer, LabelRow{}, "x", 0), nullptr);
    // The two are the shadowed and the outlined label above.
    EXPECT_EQ(layer->getChildrenCount(), 2u);
}

TEST_F(ScreenRowsTest, AButtonAnswersATapWithItsTagWhereverItsMenuStands) {
    std::vector<int> pressed;
    // The callback holds a reference to the vector, which therefore has to outlive the taps below.
    const ButtonPress press = [&pressed](int tag) { pressed.push_back(tag); };
    const ButtonRow atMenu{.tag = 7,
                           .normal = frame("Frame.png"),
                           .pressed = file("File.png"),
                           .position = {200, 100},
                           .z = 3,
                           .named = true};
    // By default the menu itself takes the row's position, depth and name, and its item sits at
    // (0, 0) inside it.
    gn::Menu* menu = addButton(layer, atMenu, press);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getName(), "Frame.png");
    EXPECT_EQ(menu->getPosition(), (gn::Vec2{200, 100}));
    EXPECT_EQ(menu->getLocalZOrder(), 3);
    auto* item = dynamic_cast<gn::MenuItemSprite*>(menu->getChildren().front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), 7);
    EXPECT_EQ(item->getPosition(), (gn::Vec2{0, 0}));
    EXPECT_EQ(dynamic_cast<gn::Sprite*>(item->getSelectedImage())->getResourceName(), "File.png");

    // The same button laid out the other way round: the menu stays at (0, 0) and the item carries
    // the position. On screen both come out where their rows say, (200, 100) + (0, 0) and (0, 0) +
    // (600, 400).
    ButtonRow atItem = atMenu;
    atItem.tag = 8;
    atItem.position = {600, 400};
    atItem.named = false;
    atItem.menuAtOrigin = true;
    gn::Menu* origin = addButton(layer, atItem, press);
    EXPECT_EQ(origin->getName(), "");
    EXPECT_EQ(origin->getPosition(), (gn::Vec2{0, 0}));
    EXPECT_EQ(origin->getChildren().front()->getPosition(), (gn::Vec2{600, 400}));

    // Both menus hang on one layer, and the two points lie far apart, so each tap can belong to
    // one button only. The list 7, 8 shows that neither menu took the other's tap and that no tap
    // counted twice.
    engine.tap({200, 100});
    engine.tap({600, 400});
    EXPECT_EQ(pressed, (std::vector<int>{7, 8}));

    // Without its art a button is still there, hidden as its row asks.
    ButtonRow bare{.tag = 9, .normal = frame("Missing.png"), .pressed = frame("Missing.png"), .hidden = true};
    gn::Menu* missing = addButton(layer, bare, press);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isVisible());
    EXPECT_EQ(missing->getChildren().front()->getTag(), 9);
}

TEST_F(ScreenRowsTest, AMixedTableKeepsItsOrderAcrossKindsAndReadsItsScreen) {
    const std::array<std::string, 2> texts{"first", "second"};
    // All five rows share depth 1, so nothing but their place in the table decides the order of
    // the children, whatever their kind.
    const auto rows = std::to_array<ScreenRow>({
        ImageRow{.art = frame("Frame.png"), .z = 1, .named = true},
        LabelRow{.font = Font::Text, .size = 20, .z = 1, .slot = 1},
        ButtonRow{.tag = 4,
                  .normal = frame("Frame.png"),
                  .pressed = frame("Frame.png"),
                  .position = {300, 300},
                  .z = 1},
        LabelRow{.font = Font::Text, .size = 20, .z = 1, .text = "as written"},
        LabelRow{.font = Font::Text, .size = 20, .z = 1, .slot = 5},
    });
    int pressedTag = 0;
    // The 2 is the font index for the labels, the texts are what a row's .slot points into, and
    // the callback serves the buttons of the table.
    addRows(layer, rows, RowContext{2, texts, [&pressedTag](int tag) { pressedTag = tag; }});

    const auto& children = layer->getChildren();
    // An ASSERT, because the lines below index the children directly.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0]->getName(), "Frame.png");
    // A child of another kind gives "(no label)" instead of a null access, which also keeps it
    // apart from the empty label expected at index 4.
    auto textAt = [&children](std::size_t i) {
        const auto* label = dynamic_cast<const gn::Label*>(children[i].get());
        return label ? label->getString() : std::string("(no label)");
    };
    // Slot 1 counts from zero, so it picks the second text.
    EXPECT_EQ(textAt(1), "second");
    EXPECT_NE(dynamic_cast<const gn::Menu*>(children[2].get()), nullptr);
    // A row with a text of its own shows that text instead of one from the screen's list.
    EXPECT_EQ(textAt(3), "as written");
    // A slot the screen's texts do not have is the table's fault: an empty label, logged.
    EXPECT_EQ(textAt(4), "");
    EXPECT_TRUE(engine.logged("text slot 5 outside"));
    EXPECT_EQ(dynamic_cast<const gn::Label*>(children[1].get())->getFontFile(), std::string(fontList[2]));

    engine.tap({300, 300});
    EXPECT_EQ(pressedTag, 4);
}

}  // namespace
}  // namespace gravenook
