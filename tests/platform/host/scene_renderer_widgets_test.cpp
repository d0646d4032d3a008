// The scene renderer on the widgets that need more than a plain image: radial fills, nine-slice
// sprites cut from sheet frames, edit-box text colours and coloured, blurred label shadows.
#include "SceneRendererFixture.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace gn::host {
namespace {

constexpr Rgba kYellow{255, 255, 0};
constexpr Rgba kGrey{128, 128, 128};

constexpr Rgba kNoPixel{0, 0, 0, 0};

class SceneRendererWidgetsTest : public SceneRendererTest {
protected:
    void SetUp() override {
        SceneRendererTest::SetUp();
        ASSERT_TRUE(testsupport::writePng(folder_.file("grey.png"), 400, 200, {{{0, 0, 400, 200}, kGrey}}));
    }

    // The pixel of a design rectangle that differs most from `from` (the background).
    Rgba farthestFrom(Rgba from, Rect area) {
        Rgba best = kNoPixel;
        int bestDistance = -1;
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
                const Rgba c = at(static_cast<float>(x), static_cast<float>(y));
                const int distance = std::abs(c.r - from.r) + std::abs(c.g - from.g) + std::abs(c.b - from.b);
                if (distance > bestDistance) {
                    bestDistance = distance;
                    best = c;
                }
            }
        }
        return best;
    }
    // How many pixels of a design rectangle are not the background.
    int marked(Rgba background, Rect area) {
        int count = 0;
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
                if (!near(at(static_cast<float>(x), static_cast<float>(y)), background, 2)) ++count;
            }
        }
        return count;
    }
};

// ---- radial fills

struct Probe {
    float dx, dy;  // from the fill's centre, design points
    Rgba colour;
};

struct RadialCase {
    const char* what;
    float percent;
    bool reverse;
    std::vector<Probe> probes;
};

TEST_F(SceneRendererWidgetsTest, ARadialFillSweepsClockwiseFromTwelveByItsPercentage) {
    // Quarters: top left red, top right green, bottom left blue, bottom right white.
    const std::vector<RadialCase> cases{
        {"an eighth: only the wedge right of twelve",
         12.5f,
         false,
         {{2, 8, kGreen}, {8, 2, kBlack}, {-2, 8, kBlack}}},
        {"a quarter: the top right", 25, false, {{5, 5, kGreen}, {5, -5, kBlack}, {-5, 5, kBlack}}},
        {"three quarters: all but the top left",
         75,
         false,
         {{5, 5, kGreen}, {5, -5, kWhite}, {-5, -5, kBlue}, {-5, 5, kBlack}}},
        {"a reversed quarter: the top left", 25, true, {{-5, 5, kRed}, {5, 5, kBlack}, {-5, -5, kBlack}}},
        {"full", 100, false, {{-5, 5, kRed}, {5, 5, kGreen}, {-5, -5, kBlue}, {5, -5, kWhite}}},
        {"empty", 0, false, {{-5, 5, kBlack}, {5, 5, kBlack}, {-5, -5, kBlack}, {5, -5, kBlack}}},
    };
    // The same picture from a whole image and from a sheet frame stored turned.
    Texture2D* turned = TextureCache::shared().addImage("quarters_turned.png");
    ASSERT_NE(turned, nullptr);
    SpriteFrame* frame = SpriteFrame::create(turned, {0, 0, 20, 20}, true, {0, 0}, {20, 20});
    ASSERT_NE(frame, nullptr);
    for (bool fromTurnedFrame : {false, true}) {
        for (const RadialCase& c : cases) {
            scene_->removeAllChildren();
            Sprite* image =
                fromTurnedFrame ? Sprite::createWithSpriteFrame(frame) : Sprite::create("quarters.png");
            ProgressTimer* fill = ProgressTimer::create(image);
            ASSERT_NE(fill, nullptr);
            fill->setType(ProgressTimer::Type::Radial);
            fill->setReverseDirection(c.reverse);
            fill->setPercentage(c.percent);
            fill->setPosition({200, 200});
            scene_->addChild(fill);
            draw();
            for (const Probe& p : c.probes) {
                const Rgba seen = at(200 + p.dx, 200 + p.dy);
                EXPECT_TRUE(near(seen, p.colour))
                    << (fromTurnedFrame ? "turned frame, " : "image, ") << c.what << ": at (" << p.dx << ", "
                    << p.dy << ") " << describe(seen) << " instead of " << describe(p.colour);
            }
        }
    }
}

TEST_F(SceneRendererWidgetsTest, ARadialFillTurnsAroundItsMidpoint) {
    ProgressTimer* fill = ProgressTimer::create(Sprite::create("quarters.png"));
    ASSERT_NE(fill, nullptr);
    fill->setMidpoint({0, 0});  // the bottom left corner: a quarter sweep covers the whole box
    fill->setPercentage(25);
    fill->setPosition({200, 200});
    scene_->addChild(fill);
    draw();
    EXPECT_TRUE(near(at(205, 205), kGreen)) << describe(at(205, 205));
    EXPECT_TRUE(near(at(195, 195), kBlue)) << describe(at(195, 195));

    fill->setPercentage(12.5f);  // up to the diagonal from the bottom left to the top right
    draw();
    EXPECT_TRUE(near(at(195, 205), kRed)) << describe(at(195, 205));
    EXPECT_TRUE(near(at(205, 195), kBlack)) << describe(at(205, 195));
}

// ---- nine-slice sprites

// A 12 x 12 picture of 4 x 4 cells: corners red (top left), green (top right), blue (bottom
// left), yellow (bottom right), edges grey, centre white. `turned` stores it a quarter turn
// clockwise: the picture's cell (column, row) at the stored cell (2 - row, column).
std::vector<Block> panelCells(int left, int top, bool turned) {
    const Rgba picture[3][3] = {{kRed, kGrey, kGreen}, {kGrey, kWhite, kGrey}, {kBlue, kGrey, kYellow}};
    std::vector<Block> blocks;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int storedColumn = turned ? 2 - row : column;
            const int storedRow = turned ? column : row;
            blocks.push_back({{left + storedColumn * 4, top + storedRow * 4, 4, 4}, picture[row][column]});
        }
    }
    return blocks;
}

struct NineSliceCase {
    const char* what;
    bool turned;
    Size original;  // larger than 12 x 12: the frame was trimmed of a transparent margin
    Rect insets;    // in the original's pixels, from its top left
    float margin;   // the trimmed margin as it shows at each side of the 60 x 60 box
};

TEST_F(SceneRendererWidgetsTest, ANineSliceFromASheetFrameCutsItsSlicesFromTheFrame) {
    // A sheet of magenta with the panel in it twice, as it is and turned; any read outside a
    // frame's rectangle shows magenta.
    std::vector<Block> sheet{{{0, 0, 64, 32}, {255, 0, 255}}};
    for (const Block& b : panelCells(8, 4, false)) sheet.push_back(b);
    for (const Block& b : panelCells(40, 10, true)) sheet.push_back(b);
    ASSERT_TRUE(testsupport::writePng(folder_.file("sheet.png"), 64, 32, sheet));
    Texture2D* texture = TextureCache::shared().addImage("sheet.png");
    ASSERT_NE(texture, nullptr);

    const std::vector<NineSliceCase> cases{
        {"as stored", false, {12, 12}, {4, 4, 4, 4}, 0},
        {"turned", true, {12, 12}, {4, 4, 4, 4}, 0},
        {"trimmed", false, {16, 16}, {6, 6, 4, 4}, 2},
    };
    for (const NineSliceCase& c : cases) {
        const Rect stored = c.turned ? Rect{40, 10, 12, 12} : Rect{8, 4, 12, 12};
        SpriteFrameCache::shared().addSpriteFrame(
            SpriteFrame::create(texture, stored, c.turned, {0, 0}, c.original), "Panel.png");
        scene_->removeAllChildren();
        Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("Panel.png", c.insets);
        ASSERT_NE(panel, nullptr);
        panel->setPreferredSize({60, 60});
        panel->setPosition({300, 300});  // the box spans 270..330 both ways
        scene_->addChild(panel);
        draw();

        const float in = c.margin + 2;  // inside a corner, which keeps its 4 pixels
        const std::vector<Probe> probes{
            {-30 + in, 30 - in, kRed},
            {30 - in, 30 - in, kGreen},
            {-30 + in, -30 + in, kBlue},
            {30 - in, -30 + in, kYellow},
            {0, 30 - in, kGrey},
            {-30 + in, 0, kGrey},
            {0, 0, kWhite},
            {20, 20, kWhite},
        };
        for (const Probe& p : probes) {
            const Rgba seen = at(300 + p.dx, 300 + p.dy);
            EXPECT_TRUE(near(seen, p.colour)) << c.what << ": at (" << p.dx << ", " << p.dy << ") "
                                              << describe(seen) << " instead of " << describe(p.colour);
        }
        if (c.margin > 0) {
            EXPECT_TRUE(near(at(271, 329), kBlack))
                << c.what << ": the trimmed margin stays empty, " << describe(at(271, 329));
        }
    }
}

// ---- text colours

TEST_F(SceneRendererWidgetsTest, AnEditBoxDrawsItsTextAndItsPlaceholderInTheirColours) {
    EditBox* box = EditBox::create({300, 60});
    ASSERT_NE(box, nullptr);
    box->setFont("", 40);
    box->setFontColor({0, 255, 0});
    box->setPlaceHolder("MMMM");
    box->setPlaceholderFontColor({255, 0, 0});
    box->setPosition({400, 300});  // spans 250..550 by 270..330
    scene_->addChild(box);
    const Rect area{250, 270, 300, 60};

    draw();
    EXPECT_TRUE(near(farthestFrom(kBlack, area), kRed))
        << "placeholder " << describe(farthestFrom(kBlack, area));
    box->setText("MMMM");
    draw();
    EXPECT_TRUE(near(farthestFrom(kBlack, area), kGreen)) << "text " << describe(farthestFrom(kBlack, area));
}

struct ShadowCase {
    const char* what;
    bool coloured;  // false: the shadow of the call without a colour
    Color4B colour;
    int blur;
    Rgba expected;
    int tolerance;
};

TEST_F(SceneRendererWidgetsTest, LabelShadowsShowInTheirColourAndBlurSpreadsThem) {
    // Red text over grey; the shadow falls 60 points below, clear of the text.
    const std::vector<ShadowCase> cases{
        {"black by default", false, {}, 0, kBlack, 4},
        {"white", true, {255, 255, 255, 255}, 0, kWhite, 4},
        {"green", true, {0, 255, 0, 255}, 0, kGreen, 4},
        {"white, blurred", true, {255, 255, 255, 255}, 2, kWhite, 16},
    };
    const Rect shadowArea{500, 300, 200, 70};
    int sharpMarks = 0;
    for (const ShadowCase& c : cases) {
        scene_->removeAllChildren();
        Sprite* background = Sprite::create("grey.png");
        ASSERT_NE(background, nullptr);
        background->setPosition({600, 350});  // 400..800 by 250..450
        scene_->addChild(background);
        Label* label = Label::createWithTTF("MMMM", "", 40);
        ASSERT_NE(label, nullptr);
        label->setTextColor({255, 0, 0, 255});
        if (c.coloured)
            label->enableShadow(c.colour, {0, -60}, c.blur);
        else
            label->enableShadow({0, -60}, c.blur);
        label->setPosition({600, 400});
        scene_->addChild(label);
        draw();

        const Rgba darkest = farthestFrom(kGrey, shadowArea);
        EXPECT_TRUE(near(darkest, c.expected, c.tolerance)) << c.what << ": " << describe(darkest);
        const int marks = marked(kGrey, shadowArea);
        if (c.blur == 0 && c.coloured) sharpMarks = marks;
        if (c.blur > 0) {
            EXPECT_GT(marks, sharpMarks) << c.what << ": a blurred shadow reaches further";
        }
    }
}

TEST_F(SceneRendererWidgetsTest, ABlurredShadowIsMadeOncePerTextSizeAndRadiusAndTakesItsColourEachFrame) {
    TextRenderer& text = drawing_->text();
    TextStyle style;
    style.pixelSize = 40;
    constexpr int kRadius = 3;
    const RenderedText plain = text.render("MMMM", style);
    const RenderedText shadow = text.renderBlurredShadow("MMMM", style, kRadius);
    ASSERT_NE(shadow.texture, nullptr);
    EXPECT_NE(shadow.texture, plain.texture);
    EXPECT_EQ(shadow.width, plain.width + 2 * kRadius);  // spread by the radius on every side
    EXPECT_EQ(shadow.height, plain.height + 2 * kRadius);
    EXPECT_EQ(text.renderBlurredShadow("MMMM", style, kRadius).texture, shadow.texture);

    struct Change {
        const char* what;
        const char* text;
        int pixelSize;
        int radius;
    };
    const Change changes[] = {
        {"the text", "MMMW", 40, kRadius},
        {"the size", "MMMM", 41, kRadius},
        {"the radius", "MMMM", 40, kRadius + 1},
    };
    for (const Change& change : changes) {
        TextStyle changed = style;
        changed.pixelSize = change.pixelSize;
        EXPECT_NE(text.renderBlurredShadow(change.text, changed, change.radius).texture, shadow.texture)
            << change.what;
    }

    // One label drawn frame after frame: its kept shadow follows a change of colour at once.
    Label* label = Label::createWithTTF("MMMM", "", 40);
    ASSERT_NE(label, nullptr);
    label->setPosition({600, 400});
    scene_->addChild(label);
    const Rect shadowArea{500, 300, 200, 70};
    for (const Color4B colour : {Color4B{255, 255, 255, 255}, Color4B{0, 255, 0, 255}}) {
        label->enableShadow(colour, {0, -60}, 2);
        draw();
        EXPECT_TRUE(near(farthestFrom(kBlack, shadowArea), {colour.r, colour.g, colour.b}, 16))
            << describe(farthestFrom(kBlack, shadowArea));
    }
}

// A line break in a label's text starts a second line below the first, as the engine's labels
// do (the account's identity is two lines), instead of a glyph for the break.
TEST_F(SceneRendererWidgetsTest, ALineBreakPutsTheRestOfALabelOnALineBelow) {
    Label* one = Label::createWithTTF("MMMM", "", 40);
    Label* two = Label::createWithTTF("MMMM\nMMMM", "", 40);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    one->setPosition({300, 400});
    two->setPosition({800, 400});
    scene_->addChild(one);
    scene_->addChild(two);
    draw();
    const auto rowsMarked = [this](float x) {
        int rows = 0;
        for (int y = 250; y < 550; ++y) {
            bool row = false;
            for (int dx = -80; dx <= 80 && !row; dx += 2)
                row = !near(at(x + static_cast<float>(dx), static_cast<float>(y)), kBlack, 2);
            rows += row ? 1 : 0;
        }
        return rows;
    };
    EXPECT_GT(rowsMarked(800), rowsMarked(300) * 3 / 2) << "two lines stand taller than one";
    EXPECT_LT(rowsMarked(800), rowsMarked(300) * 3) << "and no wider glyph row";
}

}  // namespace
}  // namespace gn::host
