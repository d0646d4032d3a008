#include "ResourceTestSupport.h"
#include "platform/base/Ref.h"
#include "platform/base/TaskQueue.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace gn {
namespace {

using testing::LogRecorder;
using testing::ScratchFolder;

class SpriteFrameCacheTest : public testing::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        FileUtils::shared().setResourceRoot(testing::kFixtures);
        FileUtils::shared().setSearchPaths({"sheets"});
        for (const char* texture :
             {"Sheet0.png", "Sheet1.png", "Sheet2.png", "Sheet3.png", "NoMetadata.png"}) {
            TextureCache::shared().registerStandIn(texture, kSheetSize);
        }
    }
    static constexpr Size kSheetSize{256, 256};
};

struct FrameCase {
    const char* plist;
    const char* frame;
    const char* texture;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
};

// The rect and the original size are checked apart: Zero_A.png covers 30 by 40 in its sheet but
// has an original size of 34 by 44, while the two agree for Zero_B.png.
const FrameCase kFrameCases[] = {
    {"format0.plist", "Zero_A.png", "Sheet0.png", {2, 4, 30, 40}, false, {1.5f, -2}, {34, 44}},
    {"format0.plist", "Zero_B.png", "Sheet0.png", {40, 0, 8, 9}, false, {0, 0}, {8, 9}},
    {"format1.plist", "One_A.png", "Sheet1.png", {10, 20, 30, 40}, false, {-1, 2}, {32, 44}},
    {"format2.plist", "Two_A.png", "Sheet2.png", {100, 0, 50, 60}, true, {0, -3.5f}, {52, 67}},
    {"format2.plist", "Two_B.png", "Sheet2.png", {0, 0, 10, 10}, false, {0, 0}, {10, 10}},
    {"format3.plist", "Three_A.png", "Sheet3.png", {5, 6, 20, 30}, true, {4, -4}, {28, 38}},
    {"NoMetadata.plist", "Bare_A.png", "NoMetadata.png", {1, 2, 3, 4}, false, {0, 0}, {3, 4}},
};

TEST_F(SpriteFrameCacheTest, SheetsOfEveryFormatGiveTheirFrames) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(std::string(c.plist) + " " + c.frame);
        // format0 and format2 each come up twice in the table, so adding a sheet that is already
        // there has to succeed too. format2 also holds a frame that cannot be read, and still
        // counts as added.
        ASSERT_TRUE(frames.addSpriteFramesWithFile(c.plist));
        SpriteFrame* frame = frames.spriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->rect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->offset(), c.offset);
        EXPECT_EQ(frame->originalSize(), c.originalSize);
        // Compares pointers: the frame must share the cache's texture, not hold one of its own.
        EXPECT_EQ(frame->texture(), TextureCache::shared().textureForKey(c.texture));
    }
    EXPECT_EQ(frames.spriteFrameByName("Unknown.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, UnreadableFrameIsSkippedAndTheRestAdded) {
    LogRecorder log;
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("format2.plist"));
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("Two_Broken.png"), nullptr);
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("Two_A.png"), nullptr);
    EXPECT_EQ(log.count("Two_Broken.png"), 1);
}

TEST_F(SpriteFrameCacheTest, RefusedSheetsAddNothingAndSayWhy) {
    struct Case {
        const char* plist;
        const char* logged;  // the name the log line carries
    };
    const Case cases[] = {
        {"Absent.plist", "Absent.plist"},
        {"Truncated.plist", "Truncated.plist"},
        {"Future.plist", "format 9"},
        {"format0.plist", "Sheet0.png"},  // its texture is missing, under the strict policy
    };
    // SetUp registered Sheet0.png, and with it the last case would be accepted.
    TextureCache::shared().clearStandIns();
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // A recorder for each case keeps the lines of one from counting for the next.
        LogRecorder log;
        EXPECT_FALSE(frames.addSpriteFramesWithFile(c.plist));
        EXPECT_GE(log.count(c.logged), 1);
    }
    EXPECT_EQ(frames.frameCount(), 0u);

    // The loop has already asked for Absent.plist, and this recorder starts after that line was
    // logged, so the right count is 0.
    LogRecorder log;
    EXPECT_FALSE(frames.addSpriteFramesWithFile("Absent.plist"));
    EXPECT_EQ(log.count("Absent.plist"), 0) << "a missing file is logged once, not once per request";
}

TEST_F(SpriteFrameCacheTest, SheetTextureLoadsAtOnceAndALaterAsyncCompletionIsHarmless) {
    ScratchFolder tree;
    // The same sheet goes with NoMetadata.png under its own name and with Real.png under this one,
    // so the texture's name has to follow the name of the plist.
    tree.write("Sprite/Real.plist", FileUtils::readFile(testing::kFixtures + "/sheets/NoMetadata.plist"));
    ASSERT_TRUE(tree.writePng("Sprite/Real.png", 64, 32));
    FileUtils::shared().setResourceRoot(tree.path());
    FileUtils::shared().setSearchPaths({"Sprite"});
    TextureCache& textures = TextureCache::shared();

    Texture2D* delivered = nullptr;
    // This request is not yet delivered when the sheet asks for the same image, so the sheet
    // cannot wait for it and must load the texture itself. The later completion then has to hand
    // out that texture and not put a second one in its place.
    textures.addImageAsync("Real.png", [&](Texture2D* t) { delivered = t; });
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("Real.plist"));
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName("Bare_A.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture()->contentSize(), (Size{64, 32}));

    ASSERT_TRUE(deliverUntil([&] { return textures.pendingRequests() == 0; }));
    EXPECT_EQ(delivered, frame->texture());
    EXPECT_EQ(textures.textureForKey("Real.png"), frame->texture());
}

// A sprite holds its frame; that must be enough to keep frame and texture usable.
TEST_F(SpriteFrameCacheTest, RemovalNeverBreaksAFrameInUse) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    TextureCache& textures = TextureCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("format2.plist"));
    // After the drain the frame is held by the cache and by this pointer alone, so the removals
    // that follow leave this pointer as its owner.
    RefPtr<SpriteFrame> shown(frames.spriteFrameByName("Two_A.png"));
    AutoreleasePool::shared().drain();

    frames.removeSpriteFramesFromFile("format2.plist");
    textures.removeTextureForKey("Sheet2.png");
    textures.removeAllTextures();
    AutoreleasePool::shared().drain();

    EXPECT_EQ(frames.spriteFrameByName("Two_A.png"), nullptr);
    ASSERT_NE(shown->texture(), nullptr);
    EXPECT_EQ(shown->texture()->contentSize(), kSheetSize);
    EXPECT_EQ(shown->texture()->key(), "Sheet2.png");
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsWhatIsShownAndItsTexture) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    TextureCache& textures = TextureCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("format0.plist"));
    ASSERT_TRUE(frames.addSpriteFramesWithFile("format3.plist"));
    RefPtr<SpriteFrame> shown(frames.spriteFrameByName("Zero_A.png"));
    AutoreleasePool::shared().drain();

    // Frames go first. An unused frame still holds its texture, so in the opposite order
    // Sheet3.png would count as used and stay.
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_EQ(frames.spriteFrameByName("Zero_A.png"), shown.get());
    EXPECT_EQ(frames.spriteFrameByName("Zero_B.png"), nullptr);
    EXPECT_EQ(frames.spriteFrameByName("Three_A.png"), nullptr);
    EXPECT_NE(textures.textureForKey("Sheet0.png"), nullptr) << "held by a frame in use";
    EXPECT_EQ(textures.textureForKey("Sheet3.png"), nullptr);

    // A sheet that lost frames is read again when added again.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("format0.plist"));
    EXPECT_NE(frames.spriteFrameByName("Zero_B.png"), nullptr);

    // With the last outside holder gone, the same two calls must now empty both caches.
    shown.reset();
    AutoreleasePool::shared().drain();
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_EQ(frames.frameCount(), 0u);
    EXPECT_EQ(textures.textureCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovalByFileSparesFramesReplacedSince) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("format0.plist"));
    SpriteFrame* replacement =
        SpriteFrame::create(TextureCache::shared().addImage("Sheet1.png"), {0, 0, 1, 1}, false, {}, {1, 1});
    // Takes the name over from the frame that came with the sheet. Removal by file must therefore
    // look at which frame is stored now, not just at the names listed in the plist.
    frames.addSpriteFrame(replacement, "Zero_A.png");

    frames.removeSpriteFramesFromFile("format0.plist");
    EXPECT_EQ(frames.spriteFrameByName("Zero_A.png"), replacement);
    EXPECT_EQ(frames.spriteFrameByName("Zero_B.png"), nullptr);
    frames.removeSpriteFramesFromFile("format0.plist");  // a second removal finds nothing, harmlessly
    EXPECT_EQ(frames.frameCount(), 1u);
}

}  // namespace
}  // namespace gn
