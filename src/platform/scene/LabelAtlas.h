// A number label drawn from a character map: one image holding glyphs of a fixed width and
// height in character order from `startChar` on.
#pragma once

#include "platform/resources/Texture2D.h"
#include "platform/scene/Node.h"

#include <string>

namespace gn {

class LabelAtlas : public Node {
public:
    // Null when the character map image cannot be had.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, char startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }
    Texture2D* getTexture() const { return texture_.get(); }

protected:
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              char startChar);

private:
    RefPtr<Texture2D> texture_;
    std::string text_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
};

}  // namespace gn
