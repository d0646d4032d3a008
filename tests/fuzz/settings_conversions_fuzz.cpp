// The settings store's one conversion rule: a value of any type and content, read as every
// type. The first byte picks the stored type; the rest is the value's text or bytes.
#include "FuzzInput.h"
#include "platform/store/SettingsStore.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

template <typename Number>
Number numberOf(std::string_view bytes) {
    Number value{};
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    return value;
}

gn::SettingsValue valueOf(std::uint8_t type, std::string_view bytes) {
    switch (type % 5) {
        case 0:
            return gn::SettingsValue{!bytes.empty() && bytes[0] % 2 != 0};
        case 1:
            return gn::SettingsValue{numberOf<int>(bytes)};
        case 2:
            return gn::SettingsValue{numberOf<float>(bytes)};
        case 3:
            return gn::SettingsValue{numberOf<double>(bytes)};
        default:
            return gn::SettingsValue{std::string(bytes)};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const gn::SettingsValue value = valueOf(data[0], gn::fuzz::asText(data + 1, size - 1));
    (void)gn::convertValue<bool>(value);
    (void)gn::convertValue<int>(value);
    (void)gn::convertValue<float>(value);
    (void)gn::convertValue<double>(value);
    const auto text = gn::convertValue<std::string>(value);
    gn::fuzz::check(text.has_value(), "every value reads as text");

    // A number read back from its own text is the same number.
    if (std::holds_alternative<int>(value))
        gn::fuzz::check(gn::convertValue<int>(gn::SettingsValue{*text}) == std::get<int>(value),
                        "an int's text");
    if (const double* real = std::get_if<double>(&value); real && std::isfinite(*real))
        gn::fuzz::check(gn::convertValue<double>(gn::SettingsValue{*text}) == *real, "a double's text");

    gn::MemorySettingsStore store;
    store.write("key", value);
    (void)store.getInt("key", -1);
    (void)store.getString("key", "fallback");
    return 0;
}
