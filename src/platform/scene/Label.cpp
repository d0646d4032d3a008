#include "platform/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gn {
namespace {

// Code points of one line as widths in ems; UTF-8 lead bytes of three or more bytes are taken
// as wide glyphs (CJK, Hangul, kana), everything else as narrow.
std::vector<float> glyphWidths(const std::string& line) {
    std::vector<float> widths;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        widths.push_back(length >= 3 ? Label::kWideGlyphEm : Label::kNarrowGlyphEm);
        i += length;
    }
    return widths;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == '\n')
            lines.emplace_back();
        else
            lines.back() += ch;
    }
    return lines;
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
    if (size <= 0) return;
    fontSize_ = size;
    layout();
}

void Label::setDimensions(Size dimensions) {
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
    shadowBlur_ = std::max(blurRadius, 0);
}

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0);
    layout();
}

void Label::layout() {
    const float lineHeight = fontSize_ * kLineHeightEm;
    const float wrapWidth = dimensions_.width > 0 ? dimensions_.width : 0.0f;
    float widest = 0.0f;
    int lineCount = 0;
    for (const std::string& line : splitLines(text_)) {
        float width = 0.0f;
        ++lineCount;
        for (float em : glyphWidths(line)) {
            const float advance = em * fontSize_;
            if (wrapWidth > 0 && width + advance > wrapWidth && width > 0) {
                widest = std::max(widest, width);
                width = 0.0f;
                ++lineCount;
            }
            width += advance;
        }
        widest = std::max(widest, width);
    }
    const float outline = 2.0f * static_cast<float>(outlineWidth_);
    Size size{widest + outline, static_cast<float>(lineCount) * lineHeight + outline};
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    if (text_.empty() && dimensions_.width <= 0) size = {0, 0};
    setContentSize(size);
}

}  // namespace gn
