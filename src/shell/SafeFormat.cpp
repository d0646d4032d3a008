#include "shell/SafeFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace gravenook {
namespace {

// Enough for any double in fixed notation with the longest precision taken (about 309 digits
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

using safe_format_detail::Conversion;
using safe_format_detail::readConversion;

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

void safe_format_detail::formatHasAConversionSafeFormatCopiesLiterally() {}

void cutToLimit(std::string& text, std::size_t limitBytes) {
    if (text.size() <= limitBytes) return;
    std::size_t end = limitBytes;
    // Back up over continuation bytes so the cut falls before a whole character.
    while (end > 0 && isContinuationByte(text[end])) --end;
    text.resize(end);
}

std::string safeFormat(FormatText formatText, std::initializer_list<FormatArg> args, std::size_t limitBytes) {
    const std::string_view format = formatText.text();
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
