/*
 * Reads the locale variables and the system clock afresh on each call and keeps no state.
 */
#include "platform/services/Device.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

namespace gn {
DeviceLanguage languageOfLocale(const char* locale) {
    if (locale == nullptr) return DeviceLanguage::Other;
    // The language is the part before '_', '.', '@' or '-': "ko", "ja".
    const std::size_t length = std::strcspn(locale, "_.@-");
    // The length test keeps out longer codes that start alike: "kok_IN" has length 3 and gives
    // Other.
    if (length == 2 && std::strncmp(locale, "ko", 2) == 0) return DeviceLanguage::Korean;
    if (length == 2 && std::strncmp(locale, "ja", 2) == 0) return DeviceLanguage::Japanese;
    return DeviceLanguage::Other;
}

DeviceLanguage SystemDevice::language() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even for Other: LC_ALL=en_US hides LANG=ko_KR.
        if (value != nullptr && *value != '\0') return languageOfLocale(value);
    }
    return DeviceLanguage::Other;
}

LocalTime SystemDevice::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (::localtime_r(&now, &parts) == nullptr) return {};
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace gn
