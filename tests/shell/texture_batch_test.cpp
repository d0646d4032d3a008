// The batch loader every screen loads its textures through: one build at its target whatever
// the order, the sheets before it, failed loads counted, nothing after the screen has left.
#include "TitleTestSupport.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Node.h"
#include "shell/TextureBatch.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace gravenook {
namespace {

// A row pairs a texture with the sheet that belongs to it. Tests take prefixes of this list with
// first(n), so the order of the rows matters: first(2) is TITLE_01 and TITLE_Character.
constexpr std::array<TextureSheet, 4> kFour{{
    {"TITLE_01.png", "TITLE_01.plist"},
    {"TITLE_Character.png", "TITLE_Character.plist"},
    {"Common_Check.png", "Common_Check.plist"},
    {"PrologSheet.png", "PrologSheet.plist"},
}};

class TextureBatchTest : public ::testing::Test {
protected:
    // Registers a 64 by 64 image under every texture name of kFour, so a load that ends without a
    // texture in these tests comes from a name left out on purpose, such as "Nowhere.png".
    TextureBatchTest() : engine(test::kTitleFixtures) {
        for (const TextureSheet& row : kFour) engine.registerImage(std::string(row.texture), {64, 64});
    }

    // The requests are made, then dropped unanswered, so the test delivers the completions.
    void takeOverCompletions() {
        // The worker gets up to two seconds to finish before the requests are discarded. The
        // result of the wait is ignored, and from here on the count moves through the test's own
        // calls of complete().
        gn::TextureCache& cache = gn::TextureCache::shared();
        (void)cache.waitForWorker(std::chrono::milliseconds(2000));
        cache.discardPendingRequests();
    }

    gn::testing::EngineHarness engine;
    // Declared after the engine and therefore released before it, since members are destroyed in
    // reverse order. It is the node the batches are tied to.
    gn::RefPtr<gn::Node> owner{gn::Node::create()};
    int builds = 0;
};

TEST_F(TextureBatchTest, BuildsOnceAtItsTargetInEveryOrderOfCompletions) {
    // The expected target is the smaller of the build point and the number of rows: a build point
    // of 5 with 2 rows gives 2, and kEveryTexture with 3 rows gives 3.
    struct Case {
        std::size_t rows;
        int buildAfter;
        int target;
    };
    // The shop's four with the build at the third, the stage screens' three, and a build point
    // past the rows, which waits for all of them.
    for (const Case& row : {Case{4, 3, 3}, Case{3, TextureBatch::kEveryTexture, 3}, Case{2, 5, 2}}) {
        // The order has to start sorted, because next_permutation returns false once it wraps
        // round to the sorted order. Starting there, the three cases run 24, 6 and 2 orders.
        std::vector<std::size_t> order(row.rows);
        std::iota(order.begin(), order.end(), 0);
        do {
            SCOPED_TRACE("rows " + std::to_string(row.rows) + ", first completion " +
                         std::to_string(order[0]));
            // Every order needs a batch of its own, as a batch accepts a single load.
            TextureBatch batch;
            builds = 0;
            batch.load(
                owner.get(), std::span(kFour).first(row.rows), [this] { ++builds; }, row.buildAfter);
            EXPECT_EQ(batch.requested(), static_cast<int>(row.rows));
            EXPECT_EQ(batch.target(), row.target);
            takeOverCompletions();
            for (std::size_t step = 0; step < order.size(); ++step) {
                batch.complete(gn::TextureCache::shared().addImage(std::string(kFour[order[step]].texture)));
                // With a target of 3 in a batch of four, the expected counts are 0, 0, 1, 1: the
                // completion after the target must not build a second time.
                EXPECT_EQ(builds, static_cast<int>(step) + 1 >= row.target ? 1 : 0)
                    << "completion " << step + 1;
            }
            EXPECT_TRUE(batch.built());
            // Completions are still counted after the build, so the four-row case ends at 4
            // although it built at 3.
            EXPECT_EQ(batch.completed(), static_cast<int>(row.rows));
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST_F(TextureBatchTest, RequestsInOrderAndAddsEverySheetBeforeTheBuild) {
    constexpr std::array<TextureSheet, 3> kRows{{
        {"TITLE_01.png", "TITLE_01.plist"},
        {"Common_Check.png", ""},  // a plain texture: no sheet of its own
        {"PrologSheet.png", "PrologSheet.plist"},
    }};
    gn::SpriteFrameCache& frames = gn::SpriteFrameCache::shared();
    // Recorded inside the build callback. A check made after the loads would pass even if the
    // sheets had been added after the build.
    bool sheetsWereIn = false;
    TextureBatch batch;
    batch.load(owner.get(), kRows, [&] {
        ++builds;
        sheetsWereIn = frames.spriteFrameByName("Title_Loading_01.png") != nullptr &&
                       frames.spriteFrameByName("Prolog_Up.png") != nullptr;
    });
    EXPECT_EQ(gn::TextureCache::shared().pendingRequests(), 3u);
    EXPECT_EQ(builds, 0) << "never inside the request";
    engine.finishTextureLoads();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(sheetsWereIn);
    EXPECT_EQ(frames.spriteFrameByName("Common_Check_On.png"), nullptr) << "its sheet was not asked for";
    for (const TextureSheet& row : kRows)
        EXPECT_NE(gn::TextureCache::shared().textureForKey(std::string(row.texture)), nullptr) << row.texture;
}

TEST_F(TextureBatchTest, AFailedLoadCountsLikeAnyOtherUnderEitherPolicy) {
    constexpr std::array<TextureSheet, 2> kRows{{{"TITLE_01.png", "TITLE_01.plist"}, {"Nowhere.png", ""}}};
    for (const bool placeholders : {false, true}) {
        SCOPED_TRACE(placeholders ? "placeholders" : "strict");
        // The first pass leaves TITLE_01.png in the cache, so it is emptied to make the second
        // pass load from the same starting point under the other policy.
        gn::TextureCache::shared().removeAllTextures();
        gn::TextureCache::shared().setMissingImagePolicy(placeholders ? gn::MissingImagePolicy::Placeholder
                                                                      : gn::MissingImagePolicy::Strict);
        TextureBatch batch;
        builds = 0;
        batch.load(owner.get(), kRows, [this] { ++builds; });
        engine.finishTextureLoads();
        EXPECT_EQ(batch.completed(), 2);
        EXPECT_EQ(builds, 1);
        // The policy decides whether the missing name gets a texture in the cache. The counts
        // above are the same either way.
        EXPECT_EQ(gn::TextureCache::shared().textureForKey("Nowhere.png") != nullptr, placeholders);
    }
}

TEST_F(TextureBatchTest, NothingRunsOnceItsOwnerHasBeenCleanedUp) {
    // The screen leaves while its textures are still on their way.
    gn::Scene* scene = engine.runScene(gn::Scene::create());
    // The fixture's reference keeps the owner alive after its removal below, so it is the cleanup,
    // not the node's destruction, that has to silence the batch.
    scene->addChild(owner.get());
    TextureBatch batch;
    int steps = 0;
    batch.afterEachCompletion([&](const TextureBatch&) { ++steps; });
    batch.load(owner.get(), kFour, [this] { ++builds; });
    owner->removeFromParentAndCleanup(true);
    engine.finishTextureLoads();
    engine.stepFrames(2);
    // No request is left open, so the zeros that follow mean the completions were not passed on,
    // not that they are still to come.
    EXPECT_EQ(gn::TextureCache::shared().pendingRequests(), 0u);
    EXPECT_EQ(batch.completed(), 0);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(builds, 0);
}

TEST_F(TextureBatchTest, TheStepAfterEachCompletionFollowsTheBuild) {
    // Both callbacks write to one list, which makes their relative order visible: the second
    // completion reaches the target, so "build" stands between the two steps.
    std::vector<std::string> events;
    TextureBatch batch;
    batch.afterEachCompletion([&](const TextureBatch& loaded) {
        events.push_back("step " + std::to_string(loaded.completed()) + "/" +
                         std::to_string(loaded.target()));
    });
    batch.load(owner.get(), std::span(kFour).first(2), [&] { events.emplace_back("build"); });
    engine.finishTextureLoads();
    EXPECT_EQ(events, (std::vector<std::string>{"step 1/2", "build", "step 2/2"}));
}

TEST_F(TextureBatchTest, AnEmptyListBuildsAtOnceAndABatchLoadsOnce) {
    TextureBatch empty;
    // With no rows there is no completion to wait for, so the build runs inside load() itself,
    // unlike a batch with requests.
    empty.load(owner.get(), {}, [this] { ++builds; });
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(empty.built());

    TextureBatch batch;
    batch.load(owner.get(), std::span(kFour).first(1), [this] { ++builds; });
    // Adds 10 rather than 1 so that a wrongly accepted second load would show in the total: 1 from
    // the empty batch and 1 from this one make 2.
    batch.load(owner.get(), kFour, [this] { builds += 10; });
    EXPECT_TRUE(engine.logged("a second load is ignored"));
    EXPECT_EQ(gn::TextureCache::shared().pendingRequests(), 1u);
    engine.finishTextureLoads();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(batch.requested(), 1);
}

}  // namespace
}  // namespace gravenook
