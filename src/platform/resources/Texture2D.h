// An image known to the engine: the name it was requested by and its size. Pixels are not kept;
// the engine draws nothing itself, and a host that renders reads the file from fullPath().
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

#include <string>

namespace gn {

class Texture2D : public Ref {
public:
    // Autoreleased; null when the size is empty.
    static Texture2D* create(const std::string& key, Size size, const std::string& fullPath = {},
                             bool placeholder = false);

    const std::string& key() const { return key_; }            // the name it was requested by
    Size contentSize() const { return size_; }                 // pixels == points
    bool isPlaceholder() const { return placeholder_; }        // made for a missing file
    const std::string& fullPath() const { return fullPath_; }  // empty for stand-ins and placeholders

    Texture2D() = default;  // for makeAutoreleased; use create()

private:
    bool init(const std::string& key, Size size, const std::string& fullPath, bool placeholder);

    std::string key_;
    std::string fullPath_;
    Size size_;
    bool placeholder_ = false;
};

}  // namespace gn
