// The sprite-sheet reader on any property-list text: a verdict, never a fault.
#include "FuzzInput.h"
#include "platform/resources/SpriteSheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gn::SpriteSheetResult result = gn::readSpriteSheet(gn::fuzz::asText(data, size));
    gn::fuzz::check(result.ok || !result.error.empty(), "a refused sheet says why");
    gn::fuzz::check(result.ok || result.sheet.frames.empty(), "a refused sheet has no frames");
    return 0;
}
