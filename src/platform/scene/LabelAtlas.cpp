/*
 * Builds a node that holds a glyph image, the text and the cell metrics, and sizes itself from
 * them; init stores the cell size before setString, which multiplies it by the text length.
 */
#include "platform/scene/LabelAtlas.h"

#include "platform/resources/TextureCache.h"

namespace gn {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, char startChar) {
    return makeAutoreleased<LabelAtlas>(&LabelAtlas::init, text, charMapFile, itemWidth, itemHeight,
                                        startChar);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      char startChar) {
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    Texture2D* texture = TextureCache::shared().addImage(charMapFile);
    if (!texture) return false;
    texture_ = RefPtr<Texture2D>(texture);
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    // One cell for each byte of the text: "105" with cells of 12 by 20 gives 36 by 20, and empty
    // text gives width 0.
    setContentSize(
        {static_cast<float>(itemWidth_) * static_cast<float>(text_.size()), static_cast<float>(itemHeight_)});
}

}  // namespace gn
