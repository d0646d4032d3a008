#include "shell/SafeFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace gravenook {
namespace {

// Precisions beyond this are not a number format any screen uses; such a conversion is
// copied literally, which also keeps a hostile "%.999999f" from producing huge text.
constexpr int kMaxPrecision = 9;

// Enough for any double in fixed notation with kMaxPrecision decimals (about 309 digits
// before the point for the largest value).
constexpr std::size_t kRealTextCapacity = 400;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string realText(double value, int precision) {
    char buffer[kRealTextCapacity];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error != std::errc{}) return std::string();
    return std::string(buffer, end);
}

// A conversion found at a '%': what it asks for and how many characters it spans.
struct Conversion {
    enum class Kind { Percent, Integer, Real, Text, Unknown };
    Kind kind = Kind::Unknown;
    std::size_t length = 1;
    int precision = 0;
};

Conversion readConversion(std::string_view rest) {
    // rest starts with '%'.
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

bool matches(Conversion::Kind conversion, FormatArg::Kind argument) {
    switch (conversion) {
        case Conversion::Kind::Integer:
            return argument == FormatArg::Kind::Integer;
        case Conversion::Kind::Real:
            return argument == FormatArg::Kind::Real;
        case Conversion::Kind::Text:
            return argument == FormatArg::Kind::Text;
        default:
            return false;
    }
}

}  // namespace

void cutToLimit(std::string& text, std::size_t limitBytes) {
    if (text.size() <= limitBytes) return;
    std::size_t end = limitBytes;
    // Back up over continuation bytes so the cut falls before a whole character.
    while (end > 0 && isContinuationByte(text[end])) --end;
    text.resize(end);
}

std::string safeFormat(std::string_view format, std::initializer_list<FormatArg> args,
                       std::size_t limitBytes) {
    std::string out;
    const FormatArg* next = args.begin();
    std::size_t position = 0;
    // Stop once past the limit (plus one character's worth, so the cut can find a boundary):
    // a very long text costs no more than a short one.
    constexpr std::size_t kLongestUtf8Character = 4;
    while (position < format.size() && out.size() <= limitBytes + kLongestUtf8Character) {
        const std::size_t percent = format.find('%', position);
        if (percent == std::string_view::npos) {
            out.append(format.substr(position));
            break;
        }
        out.append(format.substr(position, percent - position));
        const Conversion conversion = readConversion(format.substr(percent));
        const std::string_view spelling = format.substr(percent, conversion.length);
        position = percent + conversion.length;

        if (conversion.kind == Conversion::Kind::Percent) {
            out.push_back('%');
            continue;
        }
        if (next == args.end() || !matches(conversion.kind, next->kind())) {
            out.append(spelling);
            continue;
        }
        switch (conversion.kind) {
            case Conversion::Kind::Integer:
                out.append(std::to_string(next->integer()));
                break;
            case Conversion::Kind::Real:
                out.append(realText(next->real(), conversion.precision));
                break;
            case Conversion::Kind::Text:
                out.append(next->text());
                break;
            default:
                break;
        }
        ++next;
    }
    cutToLimit(out, limitBytes);
    return out;
}

}  // namespace gravenook
