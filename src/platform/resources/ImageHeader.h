// Reads an image's pixel size from its header (PNG and JPEG), which is all the engine needs of
// an image: sprites, menus and hit tests take their sizes from it. Pure functions, safe from
// any thread.
#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace gn {

// The size written in a PNG's IHDR or a JPEG's start-of-frame; nothing for other bytes.
std::optional<Size> imageSizeFromBytes(std::string_view bytes);

enum class ImageStatus { Ok, Unreadable, Undecodable };

struct DecodedImage {
    ImageStatus status = ImageStatus::Unreadable;
    Size size;  // pixels, when status is Ok
};

// Reads the file at a full path and decodes its size.
DecodedImage decodeImageFile(const std::string& fullPath);

}  // namespace gn
