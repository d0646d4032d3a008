// The JSON helpers on text from outside: a parse never throws, it refuses exactly the
// documents nested deeper than the limit that the library alone would accept, and whatever it
// accepts can be copied, compared, printed and read back, the operations that recurse.
#include "FuzzInput.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Walked with a stack of its own: the tree may be far deeper than the call stack allows.
std::size_t depthOf(const nlohmann::json& root) {
    std::size_t deepest = 0;
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const nlohmann::json& element : *value) pending.emplace_back(&element, depth + 1);
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace json = gn::json;
    const std::string_view text = gn::fuzz::asText(data, size);
    const nlohmann::json value = json::parse(text);
    const nlohmann::json library = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (library.is_discarded()) {
        gn::fuzz::check(value.is_null(), "what the library refuses is refused");
        return 0;
    }
    if (depthOf(library) > json::kMaxDepth) {
        gn::fuzz::check(value.is_null(), "a document nested beyond the limit is refused");
        return 0;
    }
    gn::fuzz::check(value == library, "a document within the limit reads as the library reads it");
    if (value.is_null()) return 0;

    const nlohmann::json copy = value;
    gn::fuzz::check(copy == value, "a copy equals its original");
    const std::string printed = json::styled(value);
    gn::fuzz::check(!printed.empty(), "an accepted value prints");
    gn::fuzz::check(!json::parse(printed).is_null(), "what is printed parses again");

    // The reads the game makes of replies and files, on whatever shape arrived.
    const nlohmann::json& first =
        value.is_object() && !value.empty() ? value.begin().value() : json::element(value, 0);
    (void)json::as<bool>(first, false);
    (void)json::as<int>(first, 0);
    (void)json::as<double>(first, 0.0);
    (void)json::as<std::string>(first, {});
    (void)json::intMember(value, "VER");
    (void)json::stringMember(json::child(value, "TIME"), "");
    return 0;
}
