// A text label in a TrueType font. Nothing is rendered here: the content size is estimated from
// the text and the font size so that layout, anchors and hit boxes work; a renderer measures
// for real later. The text can change at any time.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

#include <string>

namespace gn {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // Estimated advance of one narrow glyph and of one line, as shares of the font size.
    static constexpr float kNarrowGlyphEm = 0.6f;
    static constexpr float kWideGlyphEm = 1.0f;  // CJK and other wide scripts
    static constexpr float kLineHeightEm = 1.2f;
    static constexpr Color4B kDefaultShadowColor{0, 0, 0, 255};

    // A zero `dimensions` sizes the label to its text; otherwise the text wraps inside that box.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment h) { hAlign_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        hAlign_ = h;
        vAlign_ = v;
    }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    // A drop shadow, black unless a colour is given; offset in points, blur radius in points.
    // The coloured form takes every argument, so a call with a braced offset alone stays
    // unambiguous.
    void enableShadow(Vec2 offset = {2, -2}, int blurRadius = 0);
    void enableShadow(Color4B color, Vec2 offset, int blurRadius);
    void disableShadow() { shadow_ = false; }
    bool isShadowEnabled() const { return shadow_; }
    Color4B getShadowColor() const { return shadowColor_; }
    Vec2 getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    void enableOutline(Color4B color, int width);
    void disableOutline() { outlineWidth_ = 0; }
    int getOutlineWidth() const { return outlineWidth_; }
    Color4B getOutlineColor() const { return outlineColor_; }

protected:
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                     TextHAlignment hAlign, TextVAlignment vAlign);

private:
    void layout();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12.0f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B textColor_;
    bool shadow_ = false;
    Color4B shadowColor_ = kDefaultShadowColor;
    Vec2 shadowOffset_;
    int shadowBlur_ = 0;
    Color4B outlineColor_;
    int outlineWidth_ = 0;
};

}  // namespace gn
