// The translation loader on any file text: single keys, numbered runs and a slot outside the
// table, as the screens' key lists have them. Every listed slot gets a text, never a fault.
#include "FuzzInput.h"
#include "platform/base/Log.h"
#include "shell/TextTable.h"

#include <array>
#include <string>

namespace {

using gravenook::TextKey;
using gravenook::TextSection;

constexpr std::size_t kSlots = 16;
constexpr std::array kTitleKeys{TextKey{"Logo1", 0}, TextKey{"Logo2", 1}, TextKey{"Logo3", 2}};
constexpr std::array kPlayKeys{TextKey{"BattleMission", 3, 1, 12}, TextKey{"PlayEnd", 15},
                               TextKey{"Outside", static_cast<int>(kSlots)}};
constexpr std::array kSections{TextSection{"TITLE", kTitleKeys}, TextSection{"PLAY", kPlayKeys},
                               TextSection{"ETC", {}}};

const bool kQuiet = [] {
    gn::logging::setStandardErrorEnabled(false);  // the outside slot is logged on every run
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::string, kSlots> table;
    table.fill("unset");
    gravenook::fillTextTable(gn::fuzz::asText(data, size), kSections, table);
    for (const std::string& text : table) gn::fuzz::check(text != "unset", "every listed slot is filled");
    return 0;
}
