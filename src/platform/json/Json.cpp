#include "platform/json/Json.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace gn::json {
namespace {

constexpr int kStyledIndentSpaces = 4;

const nlohmann::json& nullValue() noexcept {
    static const nlohmann::json value;
    return value;
}

// Where the string opened by the quote at `open` ends (its closing quote); npos when it does
// not. A quote after an odd number of backslashes is escaped and does not end it.
std::size_t endOfString(std::string_view text, std::size_t open) noexcept {
    for (std::size_t at = text.find('"', open + 1); at != std::string_view::npos;
         at = text.find('"', at + 1)) {
        std::size_t backslashes = 0;
        while (text[at - 1 - backslashes] == '\\') ++backslashes;  // stops at the opening quote
        if (backslashes % 2 == 0) return at;
    }
    return std::string_view::npos;
}

// Whether brackets outside strings nest deeper than `limit`. For valid JSON that is the depth
// of its value tree; invalid text is refused by the parser whatever this says.
bool nestsDeeperThan(std::string_view text, std::size_t limit) noexcept {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') return false;  // where the library's reading ends too
        if (c == '"') {
            i = endOfString(text, i);
            if (i == std::string_view::npos) return false;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::json parse(std::string_view text) noexcept {
    // Counted before parsing, so a too-deep document is never built.
    if (nestsDeeperThan(text, kMaxDepth)) return nullptr;
    try {
        nlohmann::json value =
            nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        // The library marks a failed parse as "discarded"; callers test for null.
        if (value.is_discarded()) return nullptr;
        return value;
    } catch (...) {  // only running out of memory can get here
        return nullptr;
    }
}

const nlohmann::json& child(const nlohmann::json& value, std::string_view name) noexcept {
    if (!value.is_object()) return nullValue();
    const auto found = value.find(name);
    return found == value.end() ? nullValue() : *found;
}

const nlohmann::json& element(const nlohmann::json& value, std::size_t index) noexcept {
    if (!value.is_array() || index >= value.size()) return nullValue();
    return value[index];
}

template <typename T>
T as(const nlohmann::json& value, T fallback) noexcept {
    if constexpr (std::is_same_v<T, bool>) {
        if (const auto* flag = value.get_ptr<const nlohmann::json::boolean_t*>()) return *flag;
    } else if constexpr (std::is_same_v<T, int>) {
        // Unsigned first: the library also hands out an unsigned value through the signed
        // pointer, which would read a huge number as a negative one.
        if (const auto* unsignedNumber = value.get_ptr<const nlohmann::json::number_unsigned_t*>()) {
            if (*unsignedNumber <= static_cast<std::uint64_t>(INT_MAX))
                return static_cast<int>(*unsignedNumber);
        } else if (const auto* number = value.get_ptr<const nlohmann::json::number_integer_t*>()) {
            if (*number >= INT_MIN && *number <= INT_MAX) return static_cast<int>(*number);
        } else if (const auto* real = value.get_ptr<const nlohmann::json::number_float_t*>()) {
            const double truncated = std::trunc(*real);
            if (std::isfinite(truncated) && truncated >= INT_MIN && truncated <= INT_MAX) {
                return static_cast<int>(truncated);
            }
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) return static_cast<T>(value.get<double>());
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "json::as reads bool, int, float, double or std::string");
        if (const auto* text = value.get_ptr<const nlohmann::json::string_t*>()) {
            try {
                return *text;
            } catch (...) {
                return fallback;
            }
        }
    }
    return fallback;
}

template bool as<bool>(const nlohmann::json&, bool) noexcept;
template int as<int>(const nlohmann::json&, int) noexcept;
template float as<float>(const nlohmann::json&, float) noexcept;
template double as<double>(const nlohmann::json&, double) noexcept;
template std::string as<std::string>(const nlohmann::json&, std::string) noexcept;

std::string styled(const nlohmann::json& value) noexcept {
    try {
        return value.dump(kStyledIndentSpaces, ' ', /*ensure_ascii=*/false,
                          nlohmann::json::error_handler_t::replace);
    } catch (...) {  // only running out of memory can get here
        return {};
    }
}

}  // namespace gn::json
