/*
 * Loads skeleton files through SkeletonData::load and checks the size, animation names and
 * durations it reads from them. The fixture points the shared FileUtils at the test fixtures
 * before each test, and load looks its files up through that search path. A file that cannot be
 * used is expected to give a placeholder object instead of null, so callers get something they can
 * query either way.
 */
#include "ResourceTestSupport.h"
#include "platform/resources/SkeletonData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

using testing::LogRecorder;
using testing::ScratchFolder;

class SkeletonDataTest : public testing::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        FileUtils::shared().setResourceRoot(testing::kFixtures);
        FileUtils::shared().setSearchPaths({"skeletons"});
    }
};

TEST_F(SkeletonDataTest, SizeAndDurationsComeFromTheFile) {
    SkeletonData* data = SkeletonData::load("Hero.json", "Hero.atlas");
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->isPlaceholder());
    EXPECT_EQ(data->size(), (Size{120.5f, 210}));
    EXPECT_EQ(data->animationNames(), (std::vector<std::string>{"Ak", "Mv", "Still"}));

    struct Case {
        const char* animation;
        float seconds;
    };
    // An unknown name gives -1 while an animation without keys gives 0, so a caller can tell the
    // two apart by the sign.
    const Case cases[] = {
        {"Mv", 1.2f},        // the latest key is in a slot timeline, deeper than the bones'
        {"Ak", 0.5f},        // events count as well as draw order
        {"Still", 0.0f},     // no keys at all
        {"Missing", -1.0f},  // unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        EXPECT_FLOAT_EQ(data->animationDuration(c.animation), c.seconds);
    }
}

TEST_F(SkeletonDataTest, AMissingDimensionTakesThePlaceholderOne) {
    SkeletonData* data = SkeletonData::load("NoHeight.json", "NoHeight.atlas");
    EXPECT_FALSE(data->isPlaceholder());
    EXPECT_EQ(data->size(), (Size{64, SkeletonData::kPlaceholderSize.height}));
    EXPECT_FLOAT_EQ(data->animationDuration("St"), 2.0f);
}

TEST_F(SkeletonDataTest, MissingOrUnreadableFileGivesAPlaceholderAndOneLogLine) {
    ScratchFolder scratch;
    // This is well-formed JSON whose root is an array, so it has to be refused for its shape and
    // not its syntax.
    scratch.write("skeletons/List.json", "[1, 2, 3]");
    FileUtils::shared().addSearchPathFront(scratch.file("skeletons"));

    for (const char* file : {"Absent.json", "Broken.json", "List.json"}) {
        SCOPED_TRACE(file);
        // One recorder spans all three loads of a file, so a count of 1 shows that the second and
        // third stay silent.
        LogRecorder log;
        for (int i = 0; i < 3; ++i) {
            SkeletonData* data = SkeletonData::load(file, "whatever.atlas");
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(data->isPlaceholder());
            EXPECT_EQ(data->size(), (Size{100, 100}));
            EXPECT_TRUE(data->animationNames().empty());
            EXPECT_LT(data->animationDuration("Mv"), 0.0f);
        }
        EXPECT_EQ(log.count(file), 1);
    }
}

}  // namespace
}  // namespace gn
