/*
 * Parses a property-list sprite sheet into frame descriptions and the name of its texture, without
 * loading any image. readSpriteSheet finds the "frames" dictionary, takes the format number and
 * texture name from the metadata, then passes each frame's dictionary to readFrame, which picks
 * the reader for that format. The small parsers return an empty optional for text they cannot
 * read, and that travels up until the frame is listed as skipped. Only trouble with the document
 * as a whole, such as bad XML, no frames dictionary or too high a format, fails the sheet.
 */
#include "platform/resources/SpriteSheetReader.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace gn {
namespace {

constexpr int kHighestFormat = 3;

// The key names of each format for the same four facts. Format 0 spells the numbers out one by
// one and is read apart; 1 and 2 share names (1 has no rotation but reading it is harmless).
struct FormatKeys {
    // Required: x, y, width and height as one string.
    const char* rect;
    const char* offset;
    // Optional; the rect's own size stands in when the key is absent.
    const char* sourceSize;
    const char* rotated;
};
constexpr FormatKeys kStringFormatKeys{"frame", "offset", "sourceSize", "rotated"};
constexpr FormatKeys kFormat3Keys{"textureRect", "spriteOffset", "spriteSourceSize", "textureRotated"};

// The element after a dictionary's <key>.
pugi::xml_node valueAfter(pugi::xml_node key) {
    // Siblings can include nodes that are not elements, so the walk goes on to the first element.
    // A key with nothing after it gives an empty node.
    pugi::xml_node value = key.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    return value;
}

// The value that follows <key>name</key> in a dictionary; empty when the key is absent.
pugi::xml_node dictValue(pugi::xml_node dict, const char* key) {
    // Looks at direct children only, so a key inside a nested dictionary cannot match. The first
    // match wins, and an empty dict node simply has no children, which lets lookups be chained
    // without a check.
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "key") == 0 && std::strcmp(child.child_value(), key) == 0) {
            return valueAfter(child);
        }
    }
    return {};
}

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // All-blank text ends here, so the search from the back is sure to find a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The whole text as one number, blanks around it allowed; locale-independent.
std::optional<float> parseFloat(std::string_view text) {
    text = trimBlanks(text);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12" is a number, "12px" is not.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> number(pugi::xml_node value) {
    if (!value) return std::nullopt;
    const char* kind = value.name();
    if (std::strcmp(kind, "integer") != 0 && std::strcmp(kind, "real") != 0 &&
        std::strcmp(kind, "string") != 0) {
        return std::nullopt;
    }
    return parseFloat(value.child_value());
}

// Accepts the <true/> element as well as "true" or "1" written as a string or integer, matched
// exactly. Anything else, an absent key included, is false.
bool boolean(pugi::xml_node value) {
    if (!value) return false;
    if (std::strcmp(value.name(), "true") == 0) return true;
    if (std::strcmp(value.name(), "string") == 0 || std::strcmp(value.name(), "integer") == 0) {
        const std::string_view text = value.child_value();
        return text == "true" || text == "1";
    }
    return false;
}

// "{{x,y},{w,h}}", "{x,y}" and the like: exactly N numbers between braces and commas.
template <std::size_t N>
std::optional<std::array<float, N>> numbersInBraces(pugi::xml_node value) {
    if (!value || std::strcmp(value.name(), "string") != 0) return std::nullopt;
    // Braces become blanks, which parseFloat trims, so only the commas separate: "{{2,4},{30,40}}"
    // is cut into 2, 4, 30 and 40. The nesting of the braces is not looked at.
    std::string text = value.child_value();
    for (char& c : text) {
        if (c == '{' || c == '}') c = ' ';
    }
    std::array<float, N> numbers{};
    std::size_t found = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        auto parsed = parseFloat(std::string_view(text).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        // Testing found before the write keeps the index inside the array when there are more than
        // N numbers. An empty piece, as in "{1,,2}", fails to parse and refuses the whole value.
        if (!parsed || found == N) return std::nullopt;
        numbers[found++] = *parsed;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (found != N) return std::nullopt;
    return numbers;
}

std::optional<SheetFrame> readFormat0(pugi::xml_node dict) {
    auto x = number(dictValue(dict, "x"));
    auto y = number(dictValue(dict, "y"));
    auto w = number(dictValue(dict, "width"));
    auto h = number(dictValue(dict, "height"));
    // The rectangle is required; offsets default to 0 and the original size to the rectangle's.
    if (!x || !y || !w || !h) return std::nullopt;
    SheetFrame frame;
    frame.rect = Rect(*x, *y, *w, *h);
    frame.offset = Vec2(number(dictValue(dict, "offsetX")).value_or(0.0f),
                        number(dictValue(dict, "offsetY")).value_or(0.0f));
    // Some packers write the original size negative; its magnitude is what counts.
    auto ow = number(dictValue(dict, "originalWidth"));
    auto oh = number(dictValue(dict, "originalHeight"));
    // An original width of -64 is read as 64.
    frame.originalSize = Size(ow ? std::abs(*ow) : *w, oh ? std::abs(*oh) : *h);
    return frame;
}

std::optional<SheetFrame> readWithKeys(pugi::xml_node dict, const FormatKeys& keys) {
    auto rect = numbersInBraces<4>(dictValue(dict, keys.rect));
    if (!rect) return std::nullopt;
    SheetFrame frame;
    frame.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
    frame.rotated = boolean(dictValue(dict, keys.rotated));
    pugi::xml_node offsetValue = dictValue(dict, keys.offset);
    auto offset = numbersInBraces<2>(offsetValue);
    // An absent key and a malformed value differ: without the key the default offset stays, but a
    // value that cannot be read refuses the frame. The source size below follows the same rule.
    if (offsetValue && !offset) return std::nullopt;
    if (offset) frame.offset = Vec2((*offset)[0], (*offset)[1]);
    pugi::xml_node sourceValue = dictValue(dict, keys.sourceSize);
    auto source = numbersInBraces<2>(sourceValue);
    if (sourceValue && !source) return std::nullopt;
    frame.originalSize = source ? Size((*source)[0], (*source)[1]) : frame.rect.size;
    return frame;
}

// Sheets without a format number are read by the keys their frames carry.
int detectFormat(pugi::xml_node dict) {
    // Asked for each frame separately. A dictionary with neither key is tried as format 0, where
    // it is refused unless it has all four numbers of its rectangle.
    if (dictValue(dict, "textureRect")) return 3;
    if (dictValue(dict, "frame")) return 2;
    return 0;
}

std::optional<SheetFrame> readFrame(pugi::xml_node dict, int format) {
    // Any negative number means that the format is not known.
    if (format < 0) format = detectFormat(dict);
    switch (format) {
        case 0:
            return readFormat0(dict);
        case 1:
        case 2:
            return readWithKeys(dict, kStringFormatKeys);
        // Only 3 gets here from readSpriteSheet, which refuses higher numbers before it reads a
        // frame.
        default:
            return readWithKeys(dict, kFormat3Keys);
    }
}

}  // namespace

SpriteSheetResult readSpriteSheet(std::string_view plistText) {
    SpriteSheetResult result;
    pugi::xml_document document;
    // load_buffer parses a copy of its own, so the caller's text is left unchanged.
    const pugi::xml_parse_result parsed = document.load_buffer(plistText.data(), plistText.size());
    if (!parsed) {
        result.error = std::string("not a property list: ") + parsed.description();
        return result;
    }
    pugi::xml_node root = document.child("plist").child("dict");
    // A bare <dict> without the <plist> around it is accepted too. If both are absent, root is
    // empty and the lookup below ends in the "frames" error.
    if (!root) root = document.child("dict");
    pugi::xml_node frames = dictValue(root, "frames");
    if (!frames || std::strcmp(frames.name(), "dict") != 0) {
        result.error = "no \"frames\" dictionary";
        return result;
    }

    // Stays -1 when the metadata or a readable format number is absent, which makes readFrame go
    // by the keys.
    int format = -1;
    pugi::xml_node metadata = dictValue(root, "metadata");
    if (metadata) {
        if (auto written = number(dictValue(metadata, "format"))) format = static_cast<int>(*written);
        // The order is the preference: the first name that is not empty wins.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            pugi::xml_node name = dictValue(metadata, key);
            if (name && name.child_value()[0] != '\0') {
                result.sheet.textureFile = name.child_value();
                break;
            }
        }
    }
    if (format > kHighestFormat) {
        result.error = "unsupported format " + std::to_string(format);
        return result;
    }

    for (pugi::xml_node child = frames.first_child(); child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), "key") != 0) continue;
        const std::string name = child.child_value();
        pugi::xml_node description = valueAfter(child);
        std::optional<SheetFrame> frame;
        // A value that is not a dictionary leaves the optional empty, so its name is reported as
        // skipped and the other frames are still read.
        if (description && std::strcmp(description.name(), "dict") == 0)
            frame = readFrame(description, format);
        if (!frame) {
            result.sheet.skipped.push_back(name);
            continue;
        }
        frame->name = name;
        result.sheet.frames.push_back(std::move(*frame));
    }
    // Skipped frames do not change this: a sheet whose frames were all refused is still ok, with
    // an empty frame list.
    result.ok = true;
    return result;
}

}  // namespace gn
