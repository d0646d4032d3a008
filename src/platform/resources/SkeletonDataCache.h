// Parsed skeletons by file, beside the texture and sprite-frame caches: every skeleton node made
// from the same .json and .atlas pair shares one SkeletonData, so a monster launched again reads
// and parses nothing. Engine thread only.
#pragma once

#include "platform/base/Ref.h"
#include "platform/resources/SkeletonData.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace gn {

class SkeletonDataCache {
public:
    static SkeletonDataCache& shared();

    // The data of this pair: read on the first ask (a missing or unreadable file gives the
    // placeholder, logged once), the same object afterwards. Never null.
    SkeletonData* dataFor(const std::string& jsonFile, const std::string& atlasFile);

    // Drops the data that only the cache holds; a node still using one keeps it, and the cache
    // with it.
    void removeUnusedData();
    void removeAll();
    std::size_t dataCount() const { return data_.size(); }

private:
    SkeletonDataCache() = default;

    std::map<std::pair<std::string, std::string>, RefPtr<SkeletonData>> data_;  // by (json, atlas)
};

}  // namespace gn
