// One parsed skeleton per file, shared by every node made from it, and purged with the other
// caches only once no node uses it.
#include "ResourceTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/resources/SkeletonDataCache.h"
#include "platform/scene/SkeletonNode.h"
#include "support/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace gn {
namespace {

using testing::ScratchFolder;

class SkeletonDataCacheTest : public testing::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        SkeletonDataCache::shared().removeAll();
        folder_.write("Spine/Mo_M001.json", testing::skeletonJson());
        FileUtils::shared().setResourceRoot(folder_.path());
        FileUtils::shared().setSearchPaths({"Sprite", "Spine"});
    }
    void TearDown() override {
        SkeletonDataCache::shared().removeAll();
        ResourceTest::TearDown();
    }

    // A node kept alive by the test, as a monster on the field keeps its skeleton.
    static RefPtr<SkeletonNode> node(const std::string& json = "Mo_M001.json") {
        return RefPtr<SkeletonNode>(SkeletonNode::createWithFile(json, "Mo_M001.atlas"));
    }

    ScratchFolder folder_;
};

TEST_F(SkeletonDataCacheTest, NodesOfOneFileShareOneDataAndOnlyTheFirstReadsIt) {
    FileUtils::resetStats();
    RefPtr<SkeletonNode> first = node();
    EXPECT_EQ(FileUtils::stats().reads, 1u);
    ASSERT_FALSE(first->getData()->isPlaceholder());
    EXPECT_FLOAT_EQ(first->getData()->animationDuration("Ak"), testing::skeletonAnimationSeconds());

    FileUtils::resetStats();
    RefPtr<SkeletonNode> second = node();
    EXPECT_EQ(second->getData(), first->getData());
    const FileStats asked = FileUtils::stats();
    EXPECT_EQ(asked.reads, 0u);
    EXPECT_EQ(asked.folderListings, 0u);
    EXPECT_EQ(asked.statusChecks, 0u);

    // Another atlas is another skeleton, even over the same .json.
    RefPtr<SkeletonNode> other(SkeletonNode::createWithFile("Mo_M001.json", "Mo_SM001.atlas"));
    EXPECT_NE(other->getData(), first->getData());
    EXPECT_EQ(SkeletonDataCache::shared().dataCount(), 2u);
}

TEST_F(SkeletonDataCacheTest, APurgeFreesTheDataOnlyWhenNoNodeHoldsIt) {
    RefPtr<SkeletonNode> monster = node();
    SkeletonData* data = monster->getData();
    AutoreleasePool::shared().drain();
    Director::shared().purgeCachedData();
    EXPECT_EQ(SkeletonDataCache::shared().dataCount(), 1u) << "the node still uses it";
    FileUtils::resetStats();
    EXPECT_EQ(node()->getData(), data);
    EXPECT_EQ(FileUtils::stats().reads, 0u);

    monster.reset();
    AutoreleasePool::shared().drain();
    Director::shared().purgeCachedData();
    EXPECT_EQ(SkeletonDataCache::shared().dataCount(), 0u);
    FileUtils::resetStats();
    EXPECT_FALSE(node()->getData()->isPlaceholder());
    EXPECT_EQ(FileUtils::stats().reads, 1u) << "read again after the purge";
}

}  // namespace
}  // namespace gn
