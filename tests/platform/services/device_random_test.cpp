// The device's language and clock, and the random generator's injectable forms.
#include "platform/services/Device.h"
#include "platform/services/Random.h"
#include "support/fakes/FakeDevice.h"
#include "support/fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace gn {
namespace {

// Checks how the device's language is worked out, that clock fields are plausible, and that random
// draws can be scripted or repeated. languageOfLocale maps a name to a language, and SystemDevice
// chooses which environment variable supplies that name. installDevice and installRandom replace a
// shared instance and return the former one, which each test puts back so that later tests see it
// unchanged.
TEST(Device, LanguageFromTheLocaleName) {
    struct Case {
        const char* locale;
        DeviceLanguage language;
    };
    // The language code must match as a whole, ended by '_', '-' or the end of the name. That is
    // why "kok_IN" is Other although it begins with "ko".
    constexpr Case kCases[] = {
        {"ko_KR.UTF-8", DeviceLanguage::Korean},
        {"ko", DeviceLanguage::Korean},
        {"ja_JP.eucJP", DeviceLanguage::Japanese},
        {"ja-JP", DeviceLanguage::Japanese},
        {"en_US.UTF-8", DeviceLanguage::Other},
        {"kok_IN", DeviceLanguage::Other},
        {"C", DeviceLanguage::Other},
        {"", DeviceLanguage::Other},
    };
    for (const Case& c : kCases) EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
    // Null must be accepted too, since getenv returns it for an unset variable.
    EXPECT_EQ(languageOfLocale(nullptr), DeviceLanguage::Other);
}

TEST(Device, SystemLanguageFollowsLocaleVariablesInOrder) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::string> saved;
    // Unset and empty variables are both saved as "", so this flag decides between setenv and
    // unsetenv at the end.
    std::vector<bool> had;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        had.push_back(value != nullptr);
        saved.emplace_back(value ? value : "");
    }
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "", 1);  // empty: skipped
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SystemDevice().language(), DeviceLanguage::Japanese);
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // LANG still says Japanese here, so Korean shows that LC_ALL wins.
    EXPECT_EQ(SystemDevice().language(), DeviceLanguage::Korean);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (had[i])
            ::setenv(names[i], saved[i].c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

TEST(Device, LocalTimeFieldsAreInRange) {
    const LocalTime now = SystemDevice().localTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.minute, 59);
    // The C library's seconds run to 60 to allow for a leap second.
    EXPECT_LE(now.second, 60);

    auto previous = installDevice(std::make_unique<FakeDevice>());
    auto& fake = static_cast<FakeDevice&>(device());
    fake.setLocalTime({2026, 12, 31, 23, 59, 59});
    EXPECT_EQ(device().localTime(), (LocalTime{2026, 12, 31, 23, 59, 59}));
    // Putting the former device back ends the use of the fake, so the reference above must not be
    // used after this.
    installDevice(std::move(previous));
}

TEST(Random, ScriptedValuesComeInOrderThenRepeat) {
    ScriptedRandom random({7, 0, 12});
    std::vector<int> drawn;
    // Taken modulo 4, the script 7, 0, 12 gives 3, 0, 0 and then starts over with 3, 0.
    for (int i = 0; i < 5; ++i) drawn.push_back(random.next() % 4);
    EXPECT_EQ(drawn, (std::vector<int>{3, 0, 0, 3, 0}));
    EXPECT_EQ(random.draws(), 5u);
    random.seed(42);
    EXPECT_EQ(random.seeds(), (std::vector<unsigned>{42}));
    // With an empty script there is nothing to repeat, so a draw has to fall back to 0.
    random.setValues({});
    EXPECT_EQ(random.next(), 0);
}

TEST(Random, SameSeedSameDrawsAndNeverNegative) {
    StandardRandom a(2026);
    StandardRandom b;
    b.seed(2026);
    for (int i = 0; i < 1000; ++i) {
        const int value = a.next();
        EXPECT_EQ(value, b.next());
        // A negative draw would make the % used by callers negative and push a roll out of its
        // range.
        ASSERT_GE(value, 0);
    }

    auto previous = installRandom(std::make_unique<ScriptedRandom>(std::vector<int>{5}));
    // 5 % 4 + 1 = 2, a roll from 1 to 4 made from the scripted value.
    EXPECT_EQ(random().next() % 4 + 1, 2);
    installRandom(std::move(previous));
}

}  // namespace
}  // namespace gn
