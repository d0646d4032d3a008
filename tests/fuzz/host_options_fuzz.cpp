// The program's command line: the input's zero bytes separate the arguments. Options or one
// message, never a fault.
#include "FuzzInput.h"
#include "platform/host/HostOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> args = gn::fuzz::parts(data, size);
    const gn::host::ParsedOptions parsed = gn::host::parseHostOptions(args);
    if (!parsed.ok() || parsed.options.help) return 0;
    gn::fuzz::check(!parsed.options.headless || parsed.options.frames >= 1,
                    "a headless run has frames to run");
    for (const gn::host::ScreenshotRequest& shot : parsed.options.screenshots)
        gn::fuzz::check(shot.frame >= 1 && shot.frame <= parsed.options.frames,
                        "a screenshot's frame is run");
    return 0;
}
