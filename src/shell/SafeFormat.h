// A printf-like formatter for texts that come from the translation files.
//
// A translated text is outside input: it may hold the wrong conversion, too many of them, or
// "%n". This formatter only ever fills the conversions its caller declares through typed
// arguments, so a bad text shows up as a visible placeholder instead of reading the stack.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gravenook {

// The screens composed their labels in 100- and 200-byte buffers; the limits keep the same
// visible lengths (the terminator excluded).
inline constexpr std::size_t kShortTextLimitBytes = 99;
inline constexpr std::size_t kLongTextLimitBytes = 199;

// One argument with its type. The type decides which conversion it may fill:
// an int fills "%d", a double fills "%.Nf" (N = 0..9), a text fills "%s".
class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    FormatArg(int value) : kind_(Kind::Integer), integer_(value) {}
    FormatArg(double value) : kind_(Kind::Real), real_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

    Kind kind() const { return kind_; }
    int integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    int integer_ = 0;
    double real_ = 0.0;
    std::string_view text_;
};

namespace safe_format_detail {

// A conversion found at a '%': what it asks for and how many characters it spans.
struct Conversion {
    enum class Kind { Percent, Integer, Real, Text, Unknown };
    Kind kind = Kind::Unknown;
    std::size_t length = 1;
    int precision = 0;
};

// Precisions beyond this are not a number format any screen uses; such a conversion is
// copied literally, which also keeps a hostile "%.999999f" from producing huge text.
inline constexpr int kMaxPrecision = 9;

// `rest` starts with '%'.
constexpr Conversion readConversion(std::string_view rest) {
    if (rest.size() < 2) return {};
    switch (rest[1]) {
        case '%':
            return {Conversion::Kind::Percent, 2, 0};
        case 'd':
            return {Conversion::Kind::Integer, 2, 0};
        case 's':
            return {Conversion::Kind::Text, 2, 0};
        case '.':
            break;
        default:
            return {};
    }
    std::size_t position = 2;
    int precision = 0;
    std::size_t digits = 0;
    while (position < rest.size() && rest[position] >= '0' && rest[position] <= '9') {
        precision = precision * 10 + (rest[position] - '0');
        ++position;
        if (++digits > 2) return {};
    }
    if (digits == 0 || precision > kMaxPrecision) return {};
    if (position >= rest.size() || rest[position] != 'f') return {};
    return {Conversion::Kind::Real, position + 1, precision};
}

// Deliberately not constexpr: reaching it while a format is checked at compile time stops the
// build there.
void formatHasAConversionSafeFormatCopiesLiterally();

}  // namespace safe_format_detail

// Whether every "%" sequence of `format` is "%%" or a conversion safeFormat fills. A width or a
// flag ("%02d", "%5d", "%-3s") is not: safeFormat would copy it as it stands.
[[nodiscard]] constexpr bool safeFormatFillsEveryConversion(std::string_view format) {
    for (std::size_t percent = format.find('%'); percent != std::string_view::npos;) {
        const auto conversion = safe_format_detail::readConversion(format.substr(percent));
        if (conversion.kind == safe_format_detail::Conversion::Kind::Unknown) return false;
        percent = format.find('%', percent + conversion.length);
    }
    return true;
}

// The format handed to safeFormat. A format written in the code (a literal, a constexpr text, a
// table's field) is checked while it is compiled, so a conversion safeFormat would copy literally
// never reaches a screen; a text read at run time (a translation) is taken as it comes.
class FormatText {
public:
    consteval FormatText(const char* format) : text_(format) {
        if (!safeFormatFillsEveryConversion(text_))
            safe_format_detail::formatHasAConversionSafeFormatCopiesLiterally();
    }
    constexpr FormatText(std::string_view translated) : text_(translated) {}
    FormatText(const std::string& translated) : text_(translated) {}

    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// Formats `format` with `args`, in order:
//   - "%%" gives "%";
//   - "%d", "%s" and "%.Nf" take the next unused argument when its type matches;
//   - a conversion whose type does not match the next argument, a conversion with no argument
//     left, and any other "%" sequence ("%n", "%5d", "%x", a lone "%") are copied literally;
//   - arguments left over are ignored.
// The result is cut to at most `limitBytes` bytes, never inside a UTF-8 character.
[[nodiscard]] std::string safeFormat(FormatText format, std::initializer_list<FormatArg> args,
                                     std::size_t limitBytes = kShortTextLimitBytes);

// Cuts `text` to at most `limitBytes` bytes at a UTF-8 character boundary.
void cutToLimit(std::string& text, std::size_t limitBytes);

}  // namespace gravenook
