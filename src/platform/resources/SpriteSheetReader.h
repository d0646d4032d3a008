// Reads the XML property list that sprite-sheet packers write: a "frames" dictionary of frame
// descriptions in one of the formats 0 to 3, and "metadata" naming the sheet's texture.
// Pure: it reads text and touches no cache.
#pragma once

#include "platform/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace gn {

struct SheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

struct SpriteSheet {
    std::string textureFile;           // from the metadata; empty when it names none
    std::vector<SheetFrame> frames;    // in the order of the file
    std::vector<std::string> skipped;  // frames whose description could not be read
};

struct SpriteSheetResult {
    bool ok = false;
    std::string error;  // why the whole sheet was refused
    SpriteSheet sheet;
};

[[nodiscard]] SpriteSheetResult readSpriteSheet(std::string_view plistText);

}  // namespace gn
