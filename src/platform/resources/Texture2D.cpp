/*
 * Builds textures as plain records of name, size and path, without opening the image; init refuses
 * a zero or negative width or height before it writes any field.
 */
#include "platform/resources/Texture2D.h"

namespace gn {

Texture2D* Texture2D::create(const std::string& key, Size size, const std::string& fullPath,
                             bool placeholder) {
    return makeAutoreleased<Texture2D>(&Texture2D::init, key, size, fullPath, placeholder);
}

bool Texture2D::init(const std::string& key, Size size, const std::string& fullPath, bool placeholder) {
    if (size.width <= 0.0f || size.height <= 0.0f) return false;
    key_ = key;
    size_ = size;
    fullPath_ = fullPath;
    placeholder_ = placeholder;
    return true;
}

}  // namespace gn
