// Translation files written for a test: one section whose texts are their own keys after a
// prefix (so a test tells the languages apart), and a key that one language's file leaves out.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gn::testing {

// Writes `path` as a translation file: `section` maps each key of `keys` to `prefix` + key,
// `left` out; `rest` (other sections, JSON members after a comma) follows it.
inline void writeTranslationFile(const std::string& path, std::string_view section,
                                 const std::vector<std::pair<std::string, int>>& keys,
                                 const std::string& prefix, std::string_view left = {},
                                 std::string_view rest = {}) {
    std::string json = "{\"" + std::string(section) + "\": {";
    bool first = true;
    for (const auto& [key, slot] : keys) {
        if (key == left) continue;
        json += std::string(first ? "" : ",") + "\"" + key + "\": \"" + prefix + key + "\"";
        first = false;
    }
    json += "}";
    if (!rest.empty()) json += ", " + std::string(rest);
    json += "}";
    std::ofstream(path) << json;
}

}  // namespace gn::testing
