// What a skeleton's .json says that the engine needs without a skeletal runtime: its size and
// its animations with their lengths. A missing or unreadable file still gives data, a
// placeholder, so every skeleton node keeps working without its art.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gn {

// What a skeleton's .json text holds for the engine. Pure: it reads text and touches no file.
struct SkeletonJson {
    Size size;                               // a dimension the text leaves out is `fallbackSize`'s
    std::map<std::string, float> durations;  // seconds, by animation name
};
struct SkeletonJsonResult {
    bool ok = false;
    std::string error;  // why the text was refused ("not valid JSON", "not a JSON object")
    SkeletonJson skeleton;
};
[[nodiscard]] SkeletonJsonResult readSkeletonJson(std::string_view text, Size fallbackSize);

class SkeletonData : public Ref {
public:
    // The size of the placeholder, and of a skeleton whose file leaves a dimension out.
    static constexpr Size kPlaceholderSize{100.0f, 100.0f};

    // Reads the .json (animations by name with durations, the skeleton's width and height);
    // a missing or unreadable file gives a placeholder (size 100 x 100, no animations) and one
    // log line. The atlas is kept by name only: nothing here draws. Autoreleased, never null.
    static SkeletonData* load(const std::string& jsonFile, const std::string& atlasFile);

    Size size() const { return size_; }
    bool isPlaceholder() const { return placeholder_; }
    // The largest key time of the animation, in seconds; < 0 when unknown.
    float animationDuration(const std::string& name) const;
    std::vector<std::string> animationNames() const;  // in name order
    const std::string& jsonFile() const { return jsonFile_; }
    const std::string& atlasFile() const { return atlasFile_; }

    SkeletonData() = default;  // for makeAutoreleased; use load()

private:
    bool init(const std::string& jsonFile, const std::string& atlasFile);

    std::string jsonFile_;
    std::string atlasFile_;
    Size size_ = kPlaceholderSize;
    bool placeholder_ = true;
    std::map<std::string, float> durations_;  // seconds, by animation name
};

}  // namespace gn
