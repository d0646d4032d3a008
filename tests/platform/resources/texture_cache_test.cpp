#include "ResourceTestSupport.h"
#include "platform/base/Ref.h"
#include "platform/base/TaskQueue.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/resources/ImageHeader.h"
#include "platform/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace gn {
namespace {

using testing::LogRecorder;
using testing::ScratchFolder;

class TextureCacheTest : public testing::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        FileUtils::shared().setResourceRoot(tree_.path());
        FileUtils::shared().setSearchPaths({"Sprite"});
    }
    // As a member the folder exists before SetUp points the resource root at it, and it lasts for
    // the whole test.
    ScratchFolder tree_;
};

// An object a completion can be bound to, and cleaned up like a removed node.
class Bound : public Ref {
public:
    // The object lives on after this, but a completion bound to it must be dropped from now on.
    void cleanUp() { markCleanedUp(); }
};

// JPEG stores lengths and sizes with the high byte first: 640 is 0x0280 and gives the bytes 02 and
// 80. The value has to fit in 16 bits, as the casts lose anything above.
std::string bigEndian16(unsigned value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xff)};
}

// A JPEG header: an APP0 segment to skip, then a start-of-frame of the given kind.
std::string jpegHeader(unsigned char startOfFrame, unsigned width, unsigned height) {
    // A segment's length counts its own two bytes but not the marker. So 16 stands for 2 + 14
    // filler bytes, and 17 for 2 + 1 for the sample precision, 2 each for height and width, and 10
    // more. A change to the filler needs the same change in the length. Height is stored before
    // width.
    std::string bytes = "\xff\xd8";
    bytes += "\xff\xe0" + bigEndian16(16) + std::string(14, 'j');
    bytes += std::string("\xff") + static_cast<char>(startOfFrame) + bigEndian16(17) + '\x08' +
             bigEndian16(height) + bigEndian16(width) + std::string(10, '\x01');
    return bytes;
}

TEST_F(TextureCacheTest, ImageSizesComeFromTheirHeaders) {
    ASSERT_TRUE(tree_.writePng("real.png", 37, 12));
    const std::string png = FileUtils::readFile(tree_.file("real.png"));

    struct Case {
        const char* what;
        std::string bytes;
        // Empty when the bytes give no usable size; a zero size is not used to say so.
        std::optional<Size> expected;
    };
    // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23, so a cut at 20 loses the
    // height, and four zero bytes at 16 make the width 0. The JPEG header has 2 + 18 bytes before
    // its frame, so a cut at 22 ends just after the frame's marker and before any size.
    const Case cases[] = {
        {"png", png, Size{37, 12}},
        {"png cut inside its header", png.substr(0, 20), std::nullopt},
        {"png with a zero width", png.substr(0, 16) + std::string(4, '\0') + png.substr(20), std::nullopt},
        {"baseline jpeg after an APP0", jpegHeader(0xc0, 640, 480), Size{640, 480}},
        {"progressive jpeg", jpegHeader(0xc2, 20, 30), Size{20, 30}},
        {"jpeg cut before its frame", jpegHeader(0xc0, 640, 480).substr(0, 22), std::nullopt},
        {"text", "not an image at all", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(imageSizeFromBytes(c.bytes), c.expected);
    }
}

// A file's size is read from its head; a JPEG whose frame sits behind a long metadata segment
// is read on until it is found, and the file layer hands out a part or the whole as asked.
TEST_F(TextureCacheTest, AnImageFileIsSizedFromItsHeadOrReadOnWhenTheHeadDoesNotTell) {
    ASSERT_TRUE(tree_.writePng("real.png", 37, 12));
    // Each filler segment takes 65002 bytes with its marker, so the real header goes on at byte 2
    // + 2 * 65002 = 130006, and a reader has to skip both to reach the frame.
    std::string late = "\xff\xd8";
    constexpr std::size_t kSegmentBytes = 65000;  // the longest a segment can be
    for (int i = 0; i < 2; ++i)
        late += "\xff\xe1" + bigEndian16(kSegmentBytes) + std::string(kSegmentBytes - 2, 'x');
    // The start-of-image marker already opens the string, so the one jpegHeader puts in front is
    // cut off.
    late += jpegHeader(0xc0, 300, 200).substr(2);
    tree_.write("late.jpg", late);
    tree_.write("text.jpg", std::string(200'000, 't'));

    // The two failures are told apart: text.jpg can be read but is no image, while none.png is
    // never written.
    struct Case {
        const char* file;
        ImageStatus status;
        Size size;
    };
    for (const Case& c :
         {Case{"real.png", ImageStatus::Ok, {37, 12}}, Case{"late.jpg", ImageStatus::Ok, {300, 200}},
          Case{"text.jpg", ImageStatus::Undecodable, {}}, Case{"none.png", ImageStatus::Unreadable, {}}}) {
        SCOPED_TRACE(c.file);
        const DecodedImage decoded = decodeImageFile(tree_.file(c.file));
        EXPECT_EQ(decoded.status, c.status);
        EXPECT_EQ(decoded.size, c.size);
    }
    // Without a limit the whole file comes back, and with one at most that many bytes. A limit 5
    // past the end gives just the file, with no padding and no failure.
    EXPECT_EQ(FileUtils::readFile(tree_.file("late.jpg")), late);
    EXPECT_EQ(FileUtils::readFile(tree_.file("late.jpg"), 10), late.substr(0, 10));
    EXPECT_EQ(FileUtils::readFile(tree_.file("late.jpg"), late.size() + 5), late);
}

TEST_F(TextureCacheTest, SynchronousLoadIsCachedUnderItsRequestedName) {
    ASSERT_TRUE(tree_.writePng("Sprite/hero.png", 48, 64));
    TextureCache& cache = TextureCache::shared();

    Texture2D* texture = cache.addImage("hero.png");
    ASSERT_NE(texture, nullptr);
    // The key stays the name as requested, while fullPath carries the folder in which the search
    // path found the file.
    EXPECT_EQ(texture->key(), "hero.png");
    EXPECT_EQ(texture->contentSize(), (Size{48, 64}));
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->fullPath(), tree_.file("Sprite/hero.png"));
    EXPECT_EQ(cache.addImage("hero.png"), texture);
    EXPECT_EQ(cache.textureForKey("hero.png"), texture);
}

TEST_F(TextureCacheTest, StandInsNeedNoFileAndWinOverOne) {
    ASSERT_TRUE(tree_.writePng("Sprite/real.png", 8, 8));
    TextureCache& cache = TextureCache::shared();
    cache.registerStandIn("real.png", {100, 50});
    cache.registerStandIn("imagined.png", {30, 40});

    EXPECT_EQ(cache.addImage("real.png")->contentSize(), (Size{100, 50}));
    ASSERT_NE(cache.addImage("imagined.png"), nullptr);
    EXPECT_EQ(cache.addImage("imagined.png")->contentSize(), (Size{30, 40}));
    EXPECT_FALSE(cache.addImage("imagined.png")->isPlaceholder());
}

struct MissingCase {
    const char* what;
    MissingImagePolicy policy;
    bool undecodable;  // the file exists but is no image
};

const MissingCase kMissingCases[] = {
    {"missing, strict", MissingImagePolicy::Strict, false},
    {"missing, placeholder", MissingImagePolicy::Placeholder, false},
    {"not an image, strict", MissingImagePolicy::Strict, true},
    {"not an image, placeholder", MissingImagePolicy::Placeholder, true},
};

TEST_F(TextureCacheTest, UnusableImageFollowsThePolicyAndIsLoggedOnce) {
    for (const MissingCase& c : kMissingCases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a reset state, so that one row's cached result or log line cannot
        // answer for the next. The root has to be set again afterwards.
        reset();
        FileUtils::shared().setResourceRoot(tree_.path());
        if (c.undecodable) tree_.write("gone.png", "plain text");
        TextureCache& cache = TextureCache::shared();
        constexpr Size kPlaceholder{32, 16};
        cache.setMissingImagePolicy(c.policy, kPlaceholder);
        LogRecorder log;

        std::vector<Texture2D*> delivered;
        // Five requests follow for one name, two synchronous and three asynchronous, and together
        // they may log a single line.
        Texture2D* sync = cache.addImage("gone.png");
        for (int i = 0; i < 3; ++i)
            cache.addImageAsync("gone.png", [&](Texture2D* t) { delivered.push_back(t); });
        (void)cache.addImage("gone.png");
        // The callbacks write to delivered by reference, so all three have to arrive before this
        // row ends.
        ASSERT_TRUE(deliverUntil([&] { return delivered.size() == 3; }));

        if (c.policy == MissingImagePolicy::Strict) {
            EXPECT_EQ(sync, nullptr);
            EXPECT_EQ(delivered, std::vector<Texture2D*>(3, nullptr));
        } else {
            ASSERT_NE(sync, nullptr);
            EXPECT_TRUE(sync->isPlaceholder());
            EXPECT_EQ(sync->key(), "gone.png");
            EXPECT_EQ(sync->contentSize(), kPlaceholder);
            EXPECT_EQ(delivered, std::vector<Texture2D*>(3, sync));
        }
        EXPECT_EQ(log.count("gone.png"), 1);
        // Leaves no file behind, so a row that expects the image to be missing could follow in any
        // order.
        if (c.undecodable) std::filesystem::remove(tree_.file("gone.png"));
    }
}

// Cached, on disk, a stand-in, missing: each kind of request completes later, never inside
// the call, exactly once, and in request order (the ones with nothing to decode do not pass
// the files still decoding).
TEST_F(TextureCacheTest, AsyncCompletionRunsLaterOncePerRequestAndInRequestOrder) {
    ASSERT_TRUE(tree_.writePng("Sprite/disk.png", 10, 20));
    ASSERT_TRUE(tree_.writePng("Sprite/cached.png", 5, 5));
    ASSERT_TRUE(tree_.writePng("Sprite/late.png", 3, 3));
    TextureCache& cache = TextureCache::shared();
    cache.registerStandIn("standin.png", {7, 9});
    Texture2D* cached = cache.addImage("cached.png");

    // disk.png comes twice to have two requests open for one file that is not yet decoded.
    // late.png stands between two missing images, so a missing one that overtook a decode would
    // show in the order.
    const std::vector<std::string> files{"disk.png",    "disk.png", "cached.png", "standin.png",
                                         "missing.png", "late.png", "missing.png"};
    std::vector<int> calls(files.size(), 0);
    std::vector<Texture2D*> textures(files.size(), nullptr);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // i is copied because the loop has moved on by the time a completion runs; the vectors are
        // taken by reference so that the results reach the test.
        cache.addImageAsync(files[i], [&, i](Texture2D* t) {
            ++calls[i];
            textures[i] = t;
            order.push_back(i);
        });
    }
    EXPECT_EQ(calls, std::vector<int>(files.size(), 0)) << "a completion ran inside the call";
    EXPECT_EQ(cache.textureForKey("disk.png"), nullptr) << "the worker touched the cache";

    ASSERT_TRUE(deliverUntil([&] { return cache.pendingRequests() == 0; }));
    // Nothing is pending any more, so these rounds only give a wrongly repeated completion the
    // chance to show. The counts below must still be 1.
    for (int i = 0; i < 5; ++i) {
        (void)cache.waitForWorker(std::chrono::milliseconds(10));
        asyncCompletions().drain();
    }
    EXPECT_EQ(calls, std::vector<int>(files.size(), 1));
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));

    ASSERT_NE(textures[0], nullptr);
    EXPECT_EQ(textures[0]->contentSize(), (Size{10, 20}));
    EXPECT_EQ(textures[1], textures[0]) << "two requests for one file share its texture";
    EXPECT_EQ(cache.textureForKey("disk.png"), textures[0]);
    EXPECT_EQ(textures[2], cached);
    ASSERT_NE(textures[3], nullptr);
    EXPECT_EQ(textures[3]->contentSize(), (Size{7, 9}));
    EXPECT_EQ(textures[4], nullptr);
    ASSERT_NE(textures[5], nullptr);
    EXPECT_EQ(textures[5]->contentSize(), (Size{3, 3}));
    EXPECT_EQ(textures[6], nullptr);
}

// Fixed-time frames take no real time, so a decode could outlast any number of them: a file
// on disk among missing ones (the battle's loading in a run without art) must still complete
// on the first frame, in its turn, like the missing ones.
TEST_F(TextureCacheTest, FixedTimeFramesCompleteAFileOnDiskOnTheNextFrame) {
    ASSERT_TRUE(tree_.writePng("Sprite/sheet.png", 1500, 64));
    struct App : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } app;
    ASSERT_TRUE(app.launch());
    TextureCache& cache = TextureCache::shared();
    // Under this policy a missing image still delivers a texture, so the completion can call
    // isPlaceholder without a null check.
    cache.setMissingImagePolicy(MissingImagePolicy::Placeholder);

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Without this, sheet.png would be in the cache after the first round and the later ones
        // would decode nothing.
        cache.removeAllTextures();
        const std::vector<std::string> files{"missing1.png", "sheet.png", "missing2.png", "sheet.png"};
        std::vector<std::string> completed;
        for (const std::string& file : files) {
            // file is copied into the callback, as the loop variable is gone when the frame
            // delivers.
            cache.addImageAsync(file, [&, file](Texture2D* t) {
                completed.push_back(file);
                EXPECT_EQ(t->isPlaceholder(), file != "sheet.png");
            });
        }
        // A single frame has to deliver all four requests, with the file on disk in second and
        // fourth place, as it was asked for.
        ASSERT_EQ(app.runFrames(1), 1);
        EXPECT_EQ(completed, files);
        EXPECT_EQ(cache.pendingRequests(), 0u);
    }
    // The Director is shared and outlives the app, which ends with this test, so it is reset
    // before the next one.
    Director::shared().reset();
}

TEST_F(TextureCacheTest, CompletionBoundToACleanedUpObjectIsDroppedAndReleasesIt) {
    ASSERT_TRUE(tree_.writePng("Sprite/a.png", 4, 4));
    TextureCache& cache = TextureCache::shared();
    // A new object starts with one reference and the RefPtr adds another, which is why each is
    // released once below.
    RefPtr<Bound> live(new Bound);
    RefPtr<Bound> gone(new Bound);
    live->release();  // the RefPtr's is the only reference left
    gone->release();

    int liveCalls = 0;
    int goneCalls = 0;
    cache.addImageAsync(
        "a.png", [&](Texture2D*) { ++liveCalls; }, live.get());
    cache.addImageAsync(
        "a.png", [&](Texture2D*) { ++goneCalls; }, gone.get());
    cache.addImageAsync(
        "missing.png", [&](Texture2D*) { ++goneCalls; }, gone.get());
    // One own reference and one request make 2 for live; gone is bound to two requests, which
    // makes 3.
    EXPECT_EQ(live->referenceCount(), 2u) << "the request holds what it is bound to";
    EXPECT_EQ(gone->referenceCount(), 3u);
    // The requests are already made at this point, so whether to drop a completion has to be
    // decided at delivery.
    gone->cleanUp();

    ASSERT_TRUE(deliverUntil([&] { return cache.pendingRequests() == 0; }));
    EXPECT_EQ(liveCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    // Both are back to 1: a request gives up its reference whether its completion ran or was
    // dropped.
    EXPECT_EQ(live->referenceCount(), 1u);
    EXPECT_EQ(gone->referenceCount(), 1u);
}

TEST_F(TextureCacheTest, CompletionMayRemoveItsOwnTexture) {
    TextureCache& cache = TextureCache::shared();
    cache.registerStandIn("a.png", {4, 4});
    Size seen;
    // removeTexture takes away the cache's reference, so something else must keep the texture
    // alive until the callback returns.
    cache.addImageAsync("a.png", [&](Texture2D* t) {
        cache.removeTexture(t);
        seen = t->contentSize();  // still alive for the rest of the completion
    });
    ASSERT_TRUE(deliverUntil([&] { return cache.pendingRequests() == 0; }));
    EXPECT_EQ(seen, (Size{4, 4}));
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
}

TEST_F(TextureCacheTest, RemovalByTextureByKeyUnusedAndAll) {
    TextureCache& cache = TextureCache::shared();
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) cache.registerStandIn(name, {2, 2});
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) ASSERT_NE(cache.addImage(name), nullptr);
    AutoreleasePool::shared().drain();  // the cache's are now the only references

    cache.removeTexture(cache.textureForKey("a.png"));
    cache.removeTextureForKey("b.png");
    EXPECT_EQ(cache.textureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("b.png"), nullptr);

    // This extra reference is what sets c.png apart from d.png, which the cache alone holds.
    RefPtr<Texture2D> held(cache.textureForKey("c.png"));
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("c.png"), held.get()) << "a texture someone holds is in use";
    EXPECT_EQ(cache.textureForKey("d.png"), nullptr);

    // Unlike removeUnusedTextures, this takes a held texture out of the cache too; from here on
    // only its holder keeps it alive.
    cache.removeAllTextures();
    EXPECT_EQ(cache.textureCount(), 0u);
    EXPECT_EQ(held->contentSize(), (Size{2, 2})) << "removal never destroys a held texture";
}

}  // namespace
}  // namespace gn
