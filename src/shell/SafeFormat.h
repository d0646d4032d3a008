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

// Formats `format` with `args`, in order:
//   - "%%" gives "%";
//   - "%d", "%s" and "%.Nf" take the next unused argument when its type matches;
//   - a conversion whose type does not match the next argument, a conversion with no argument
//     left, and any other "%" sequence ("%n", "%5d", "%x", a lone "%") are copied literally;
//   - arguments left over are ignored.
// The result is cut to at most `limitBytes` bytes, never inside a UTF-8 character.
[[nodiscard]] std::string safeFormat(std::string_view format, std::initializer_list<FormatArg> args,
                                     std::size_t limitBytes = kShortTextLimitBytes);

// Cuts `text` to at most `limitBytes` bytes at a UTF-8 character boundary.
void cutToLimit(std::string& text, std::size_t limitBytes);

}  // namespace gravenook
