// The headless input script on any text: a script or one message naming the line, and the
// actions of an accepted script in frame order.
#include "FuzzInput.h"
#include "platform/host/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gn::host::ParsedScript script = gn::host::parseInputScript(gn::fuzz::asText(data, size));
    if (!script.ok()) {
        gn::fuzz::check(script.error.rfind("line ", 0) == 0, "a refusal names its line");
        return 0;
    }
    int frame = 1;
    for (const gn::host::ScriptAction& action : script.actions) {
        gn::fuzz::check(action.frame >= frame, "actions come in frame order");
        frame = action.frame;
    }
    return 0;
}
