// The skeleton reader on any .json text: a verdict, never a fault, and sizes that stay usable.
#include "FuzzInput.h"
#include "platform/resources/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gn::SkeletonJsonResult result =
        gn::readSkeletonJson(gn::fuzz::asText(data, size), gn::SkeletonData::kPlaceholderSize);
    gn::fuzz::check(result.ok || !result.error.empty(), "a refused skeleton says why");
    if (!result.ok) return 0;
    gn::fuzz::check(result.skeleton.size.width > 0.0f && result.skeleton.size.height > 0.0f,
                    "a skeleton has a size to draw");
    for (const auto& [name, seconds] : result.skeleton.durations)
        gn::fuzz::check(seconds >= 0.0f, "an animation lasts no less than nothing");
    return 0;
}
