/*
 * Estimates a label's content size from its text, font size, box and outline. Initialisation and
 * the setters here that affect the size end in layout(), which walks the UTF-8 text once, adding
 * up glyph advances and counting lines. Setters return early when their value is unchanged, which
 * spares that walk.
 */
#include "platform/scene/Label.h"

#include <algorithm>
#include <cmath>

namespace gn {
namespace {

// The length of the UTF-8 sequence a lead byte starts; sequences of three or more bytes are
// taken as wide glyphs (CJK, Hangul, kana), everything else as narrow.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return makeAutoreleased<Label>(&Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                        TextHAlignment hAlign, TextVAlignment vAlign) {
    if (fontSize <= 0) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    layout();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions.width == dimensions_.width && dimensions.height == dimensions_.height) return;
    dimensions_ = dimensions;
    layout();
}

void Label::enableShadow(Vec2 offset, int blurRadius) {
    enableShadow(kDefaultShadowColor, offset, blurRadius);
}

void Label::enableShadow(Color4B color, Vec2 offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    // A negative blur becomes 0. The shadow adds nothing to the content size, so no layout
    // follows.
    shadowBlur_ = std::max(blurRadius, 0);
}

void Label::enableOutline(Color4B color, int width) {
    // Stored before the early return, so a new colour at the same width still takes effect.
    outlineColor_ = color;
    width = std::max(width, 0);
    if (width == outlineWidth_) return;
    outlineWidth_ = width;
    layout();
}

void Label::layout() {
    // One walk over the text, no copies: this runs whenever the text changes, every frame for a
    // running clock.
    const float lineHeight = fontSize_ * kLineHeightEm;
    // 0 turns wrapping off; only newlines then start a line.
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : 0.0f;
    float widest = 0.0f;
    float width = 0.0f;
    int lineCount = 1;
    for (std::size_t i = 0; i < text_.size();) {
        const auto lead = static_cast<unsigned char>(text_[i]);
        const std::size_t length = sequenceLength(lead);
        // May step past the end when the last sequence is cut short; the loop's less-than test
        // still stops there.
        i += length;
        if (lead == '\n') {
            widest = std::max(widest, width);
            width = 0.0f;
            ++lineCount;
            continue;
        }
        const float advance = (length >= 3 ? kWideGlyphEm : kNarrowGlyphEm) * fontSize_;
        // Breaks between any two glyphs, not at words. At font size 10 in a width of 20, "abcd"
        // reaches 18 after three narrow glyphs; the fourth would make 24, so it opens a second
        // line. The width > 0 test keeps a glyph wider than the box from leaving an empty line
        // before it.
        if (wrapWidth > 0 && width + advance > wrapWidth && width > 0) {
            widest = std::max(widest, width);
            width = 0.0f;
            ++lineCount;
        }
        width += advance;
    }
    // The last line has no break after it, so its width is counted here.
    widest = std::max(widest, width);
    // The outline widens both sides of each axis; a fixed dimension below replaces the estimate,
    // outline included.
    const float outline = 2.0f * static_cast<float>(outlineWidth_);
    Size size{widest + outline, static_cast<float>(lineCount) * lineHeight + outline};
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    // lineCount starts at 1, so empty text would otherwise keep one line's height. This also
    // overrides a fixed height, unless a width is fixed too.
    if (text_.empty() && dimensions_.width <= 0) size = {0, 0};
    setContentSize(size);
}

}  // namespace gn
