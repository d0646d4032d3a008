// The scene renderer on sprites turned by any angle, mirrored, stretched and cut from frames a
// sheet packer stored turned: each quarter of the picture lands where the node's transform
// puts it, and nothing shows outside the turned box.
#include "SceneRendererFixture.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Sprite.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace gn::host {
namespace {

constexpr Vec2 kCentre{300, 300};
constexpr float kQuarterCentre = 5;  // a quarter's middle, from the picture's middle

struct TurnCase {
    const char* what;
    bool fromTurnedFrame;  // cut from "quarters_turned.png" as a turned sheet frame
    float rotation;        // degrees, clockwise
    bool flipX;
    Vec2 scale;
};

struct Quarter {
    Vec2 offset;  // from the picture's middle, y up, before any flip or transform
    Rgba colour;
};
constexpr Quarter kQuarters[] = {
    {{-kQuarterCentre, kQuarterCentre}, kRed},
    {{kQuarterCentre, kQuarterCentre}, kGreen},
    {{-kQuarterCentre, -kQuarterCentre}, kBlue},
    {{kQuarterCentre, -kQuarterCentre}, kWhite},
};

// Where a point of the picture shows: mirrored by the flip, scaled, then turned clockwise.
Vec2 shownAt(const TurnCase& c, Vec2 p) {
    if (c.flipX) p.x = -p.x;
    p = {p.x * c.scale.x, p.y * c.scale.y};
    const float radians = c.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    return {kCentre.x + p.x * cosR + p.y * sinR, kCentre.y - p.x * sinR + p.y * cosR};
}

TEST_F(SceneRendererTest, TurnedSpritesShowEveryQuarterWhereTheTransformPutsIt) {
    Texture2D* turned = TextureCache::shared().addImage("quarters_turned.png");
    ASSERT_NE(turned, nullptr);
    const std::vector<TurnCase> cases{
        {"45 degrees", false, 45, false, {1, 1}},
        {"30 degrees", false, 30, false, {1, 1}},
        {"a quarter turn", false, 90, false, {1, 1}},
        {"135 degrees back", false, -135, false, {1, 1}},
        {"flipped, 45 degrees", false, 45, true, {1, 1}},
        {"mirrored by its scale, 60 degrees", false, 60, false, {-1, 1}},
        {"upside down by its scale", false, 0, false, {1, -1}},
        {"stretched, 45 degrees", false, 45, false, {2, 1.5f}},
        {"a turned frame, upright", true, 0, false, {1, 1}},
        {"a turned frame, 45 degrees", true, 45, false, {1, 1}},
        {"a turned frame, flipped, 120 degrees", true, 120, true, {1, 1}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        scene_->removeAllChildren();
        Sprite* sprite = c.fromTurnedFrame ? Sprite::createWithSpriteFrame(SpriteFrame::create(
                                                 turned, {0, 0, 20, 20}, true, {0, 0}, {20, 20}))
                                           : Sprite::create("quarters.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(kCentre);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        sprite->setScale(c.scale.x, c.scale.y);
        scene_->addChild(sprite);
        draw();

        for (const Quarter& quarter : kQuarters) {
            const Vec2 p = shownAt(c, quarter.offset);
            EXPECT_TRUE(near(at(p.x, p.y), quarter.colour))
                << "quarter " << describe(quarter.colour) << " at (" << p.x << ", " << p.y << ") shows "
                << describe(at(p.x, p.y));
        }
        // Just past the middle of each side, outside the box: the background.
        for (Vec2 outside : {Vec2{13, 0}, Vec2{-13, 0}, Vec2{0, 13}, Vec2{0, -13}}) {
            const Vec2 p = shownAt(c, outside);
            EXPECT_TRUE(near(at(p.x, p.y), kBlack))
                << "outside at (" << p.x << ", " << p.y << ") shows " << describe(at(p.x, p.y));
        }
    }
}

}  // namespace
}  // namespace gn::host
