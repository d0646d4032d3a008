// A device for tests: the language and the clock are whatever the test sets.
#pragma once

#include "platform/services/Device.h"

namespace gn {

class FakeDevice final : public Device {
public:
    DeviceLanguage language() const override { return language_; }
    LocalTime localTime() const override { return time_; }

    void setLanguage(DeviceLanguage language) { language_ = language; }
    void setLocalTime(const LocalTime& time) { time_ = time; }

private:
    DeviceLanguage language_ = DeviceLanguage::Other;
    LocalTime time_;
};

}  // namespace gn
