/*
 * Keeps one parsed skeleton per file pair and hands out plain pointers to it, kept alive by the
 * map's reference.
 */
#include "platform/resources/SkeletonDataCache.h"

#include <iterator>

namespace gn {

SkeletonDataCache& SkeletonDataCache::shared() {
    static SkeletonDataCache instance;
    return instance;
}

SkeletonData* SkeletonDataCache::dataFor(const std::string& jsonFile, const std::string& atlasFile) {
    auto key = std::make_pair(jsonFile, atlasFile);
    if (auto known = data_.find(key); known != data_.end()) return known->second.get();
    SkeletonData* data = SkeletonData::load(jsonFile, atlasFile);
    // A placeholder is stored too, so a missing file is not tried again until its entry is
    // removed.
    data_.emplace(std::move(key), RefPtr<SkeletonData>(data));
    return data;
}

void SkeletonDataCache::removeUnusedData() {
    for (auto it = data_.begin(); it != data_.end();) {
        // A count of 1 is the map's own reference.
        it = it->second->referenceCount() == 1 ? data_.erase(it) : std::next(it);
    }
}

void SkeletonDataCache::removeAll() {
    data_.clear();
}

}  // namespace gn
