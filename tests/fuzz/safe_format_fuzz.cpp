// The formatter of translated texts: the input's first part is the format (a translation file
// can hold any), the next ones the arguments. Never more than the limit, never a fault.
#include "FuzzInput.h"
#include "shell/SafeFormat.h"

#include <cstring>
#include <string>

namespace {

int integerOf(std::string_view part) {
    int value = 0;
    if (!part.empty()) std::memcpy(&value, part.data(), std::min(part.size(), sizeof value));
    return value;
}

double realOf(std::string_view part) {
    double value = 0.0;
    if (!part.empty()) std::memcpy(&value, part.data(), std::min(part.size(), sizeof value));
    return value;  // any bit pattern: NaN, infinities and huge numbers included
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gravenook;
    const std::vector<std::string_view> parts = gn::fuzz::parts(data, size);
    const std::string_view format = parts[0];
    const std::string_view text = parts.size() > 1 ? parts[1] : std::string_view();
    const std::string_view number = parts.size() > 2 ? parts[2] : std::string_view();

    for (const std::size_t limit : {kShortTextLimitBytes, kLongTextLimitBytes}) {
        const std::string results[] = {
            safeFormat(format, {}, limit),
            safeFormat(format, {integerOf(number), realOf(number), text}, limit),
            safeFormat(format, {text, integerOf(number), text, realOf(number), integerOf(text)}, limit),
        };
        for (const std::string& result : results)
            gn::fuzz::check(result.size() <= limit, "the result keeps its limit");
    }
    std::string cut(format);
    cutToLimit(cut, integerOf(number) & 0xff);
    gn::fuzz::check(cut.size() <= static_cast<std::size_t>(integerOf(number) & 0xff),
                    "a cut keeps its limit");
    return 0;
}
