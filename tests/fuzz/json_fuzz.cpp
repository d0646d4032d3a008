// The JSON helpers on text from outside: a parse never throws, and whatever it accepts can be
// copied, compared, printed and read back, the operations that recurse through the tree.
#include "FuzzInput.h"
#include "platform/json/Json.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace json = gn::json;
    const nlohmann::json value = json::parse(gn::fuzz::asText(data, size));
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
