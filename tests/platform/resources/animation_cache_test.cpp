// Frame animations built once per name list and timing, rebuilt only when the frames change,
// purged when unused; a missing frame is logged once however often it is asked for.
#include "ResourceTestSupport.h"
#include "platform/actions/Animate.h"
#include "platform/engine/Director.h"
#include "platform/resources/AnimationCache.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

using testing::LogRecorder;

const std::vector<std::string> kHit{"Hit_01.png", "Hit_02.png", "Hit_03.png"};

class AnimationCacheTest : public testing::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        AnimationCache::shared().removeAll();
        for (const std::string& name : kHit) addFrame(name);
    }
    void TearDown() override {
        AnimationCache::shared().removeAll();
        ResourceTest::TearDown();
    }

    static void addFrame(const std::string& name) {
        TextureCache::shared().registerStandIn(name, {32, 32});
        SpriteFrameCache::shared().addSpriteFrame(
            SpriteFrame::create(TextureCache::shared().addImage(name), {0, 0, 32, 32}, false, {}, {32, 32}),
            name);
    }
};

TEST_F(AnimationCacheTest, TheSameFramesAndTimingGiveTheSameAnimation) {
    Animation* hit = Animation::createWithFrameNames(kHit, 0.05f);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getFrames().size(), 3u);
    EXPECT_EQ(Animation::createWithFrameNames(kHit, 0.05f), hit);
    EXPECT_EQ(Animation::createWithFrameNames(kHit, 0.05f, 0), hit) << "no loop count is one";

    EXPECT_NE(Animation::createWithFrameNames(kHit, 0.1f), hit);
    EXPECT_NE(Animation::createWithFrameNames(kHit, 0.05f, 2), hit);
    EXPECT_NE(Animation::createWithFrameNames({"Hit_01.png", "Hit_02.png"}, 0.05f), hit);
    // Four distinct keys were asked for: the three frames at 0.05, the same at 0.1, the same at
    // 0.05 with two loops, and the two-frame list. The repeated call and the one with loop count 0
    // add nothing.
    EXPECT_EQ(AnimationCache::shared().animationCount(), 4u);
}

TEST_F(AnimationCacheTest, AChangeOfTheFramesBuildsItAgainFromWhatIsThere) {
    const std::vector<std::string> names{"Hit_01.png", "Late.png"};
    Animation* before = Animation::createWithFrameNames(names, 0.05f);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getFrames().size(), 1u) << "the missing frame is skipped";
    // The reference keeps the old animation alive whatever the cache does with it, so the pointer
    // comparison below cannot be fooled by a reused address and its frame list can still be read.
    RefPtr<Animation> running(before);  // a sprite still plays it

    addFrame("Late.png");
    Animation* after = Animation::createWithFrameNames(names, 0.05f);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->getFrames().size(), 2u);
    EXPECT_EQ(running->getFrames().size(), 1u) << "what already runs is left alone";
}

TEST_F(AnimationCacheTest, APurgeDropsOnlyTheAnimationsNothingRuns) {
    Animation* hit = Animation::createWithFrameNames(kHit, 0.05f);
    Animation* other = Animation::createWithFrameNames(kHit, 0.2f);
    RefPtr<Sprite> sprite(Sprite::create());
    sprite->runAction(Animate::create(hit));
    // The drain gives up the references that the autorelease pool still holds. After it the
    // sprite's action is what keeps the first animation in use, while nothing outside the cache
    // holds the second.
    AutoreleasePool::shared().drain();
    ASSERT_NE(other, nullptr);

    Director::shared().purgeCachedData();
    // Two animations went in, at 0.05 and at 0.2, and the one at 0.05 that the sprite plays is
    // left.
    EXPECT_EQ(AnimationCache::shared().animationCount(), 1u);
    EXPECT_EQ(Animation::createWithFrameNames(kHit, 0.05f), hit) << "the running one stays shared";
    EXPECT_EQ(SpriteFrameCache::shared().frameCount(), 3u) << "and so do its frames";
    sprite->stopAllActions();
}

TEST_F(AnimationCacheTest, AThousandUsesOfAMissingFrameLogOneLine) {
    LogRecorder log;
    const std::vector<std::string> names{"Hit_01.png", "Gone_01.png"};
    for (int use = 0; use < 1000; ++use) {
        RefPtr<Sprite> sprite(Sprite::create());
        sprite->runAction(Animate::create(Animation::createWithFrameNames(names, 0.05f)));
        sprite->stopAllActions();
        // Frames come and go meanwhile, so the animation is built more than once.
        if (use == 500) addFrame("Other.png");
    }
    EXPECT_EQ(log.count("no sprite frame named Gone_01.png"), 1);
    // The first count ties the single line to Gone_01.png, and this one shows that no other frame
    // name was reported. Hit_01.png is in the cache from SetUp, so it gives no line.
    EXPECT_EQ(log.count("no sprite frame named"), 1);
}

}  // namespace
}  // namespace gn
