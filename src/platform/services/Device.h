// What the game asks of the device: its language and the local date and time.
#pragma once

#include <memory>

namespace gn {

enum class DeviceLanguage { Korean, Japanese, Other };

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

class Device {
public:
    virtual ~Device() = default;
    virtual DeviceLanguage language() const = 0;
    virtual LocalTime localTime() const = 0;
};

// The installed device; until one is installed, the computer's own (SystemDevice).
Device& device();
std::unique_ptr<Device> installDevice(std::unique_ptr<Device> device);

// The computer this runs on: the language of the locale environment (LC_ALL, then
// LC_MESSAGES, then LANG) and the local clock.
class SystemDevice final : public Device {
public:
    DeviceLanguage language() const override;
    LocalTime localTime() const override;
};

// The language a locale name ("ko_KR.UTF-8", "ja", "en_US") stands for.
DeviceLanguage languageOfLocale(const char* locale);

}  // namespace gn
