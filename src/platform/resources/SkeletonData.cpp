/*
 * Turns a skeleton's JSON text into a size and a table of animation lengths, then keeps both in a
 * reference-counted object. Loading runs init, which reads the text and hands it to
 * readSkeletonJson; the parsed values go into the members only when that result is ok. Until then
 * the members hold their defaults, which are the placeholder, so a failed read has nothing to
 * undo.
 */
#include "platform/resources/SkeletonData.h"

#include "platform/json/Json.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace gn {
namespace {

constexpr const char* kLogName = "SkeletonData";

// The latest "time" anywhere inside an animation: its timelines nest to different depths by
// kind (bones, slots, events, draw order), so every level is searched. Walked with a stack, not
// recursion, so no file can exhaust the call stack.
float largestTime(const nlohmann::json& animation) {
    // Starting at 0 gives an animation without a numeric "time" a length of 0 seconds. The order
    // of the walk does not matter, as only the maximum is kept: bone keys at 0 and 0.5 with an
    // event at 1.2 give 1.2.
    float largest = 0.0f;
    std::vector<const nlohmann::json*> pending{&animation};
    while (!pending.empty()) {
        const nlohmann::json* value = pending.back();
        pending.pop_back();
        if (value->is_object()) {
            for (auto it = value->begin(); it != value->end(); ++it) {
                if (it.key() == "time" && it->is_number()) largest = std::max(largest, it->get<float>());
                if (it->is_structured()) pending.push_back(&*it);
            }
        } else if (value->is_array()) {
            for (const nlohmann::json& element : *value) {
                if (element.is_structured()) pending.push_back(&element);
            }
        }
    }
    return largest;
}

// Zero, negative and non-numeric values count as left out: a width of 240 and a height of 0, with
// a 100 x 100 fallback, give 240 x 100.
float dimension(const nlohmann::json& skeleton, const char* key, float fallback) {
    auto it = skeleton.find(key);
    return it != skeleton.end() && it->is_number() && it->get<float>() > 0.0f ? it->get<float>() : fallback;
}

}  // namespace

SkeletonJsonResult readSkeletonJson(std::string_view text, Size fallbackSize) {
    SkeletonJsonResult result;
    const nlohmann::json root = json::parse(text);
    if (!root.is_object()) {
        result.error = root.is_null() ? "not valid JSON" : "not a JSON object";
        return result;
    }
    result.ok = true;
    result.skeleton.size = fallbackSize;
    if (auto skeleton = root.find("skeleton"); skeleton != root.end() && skeleton->is_object()) {
        result.skeleton.size = Size(dimension(*skeleton, "width", fallbackSize.width),
                                    dimension(*skeleton, "height", fallbackSize.height));
    }
    if (auto animations = root.find("animations"); animations != root.end() && animations->is_object()) {
        for (auto it = animations->begin(); it != animations->end(); ++it) {
            result.skeleton.durations[it.key()] = largestTime(*it);
        }
    }
    return result;
}

SkeletonData* SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    return makeAutoreleased<SkeletonData>(&SkeletonData::init, jsonFile, atlasFile);
}

// Each path returns true, so a bad file is logged but does not fail the load.
bool SkeletonData::init(const std::string& jsonFile, const std::string& atlasFile) {
    jsonFile_ = jsonFile;
    atlasFile_ = atlasFile;

    const std::string text = FileUtils::shared().getStringFromFile(jsonFile);
    if (text.empty()) {
        reportMissingFile(kLogName, jsonFile);
        return true;  // the placeholder
    }
    SkeletonJsonResult read = readSkeletonJson(text, kPlaceholderSize);
    if (!read.ok) {
        reportUnreadableFile(kLogName, jsonFile, read.error.c_str());
        return true;
    }
    placeholder_ = false;
    size_ = read.skeleton.size;
    durations_ = std::move(read.skeleton.durations);
    return true;
}

// -1 marks a name that is not in the table; a known animation without key times gives 0, so
// callers must test for < 0, not <= 0.
float SkeletonData::animationDuration(const std::string& name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? -1.0f : it->second;
}

std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> names;
    names.reserve(durations_.size());
    for (const auto& [name, duration] : durations_) names.push_back(name);
    return names;
}

}  // namespace gn
