/*
 * Maps a logical name, index and hero number to one stored name, then keeps both that name and the
 * value as encoded text. Loading rebuilds the name through the same steps, so it finds an entry
 * only when given the index and hero number that matter to the name's rule. For example,
 * "DB_Upgrade" with index 3, hero 2 and value 4 is stored as "4" under "DB_Upgrade2_3", both
 * encoded.
 */
#include "shell/SaveStore.h"

#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/Base64.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace gravenook {
namespace {

const StoreKey* findKey(std::string_view name) {
    const auto found = std::find_if(storeKeyTable.begin(), storeKeyTable.end(),
                                    [name](const StoreKey& key) { return key.name == name; });
    return found == storeKeyTable.end() ? nullptr : &*found;
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string SaveStore::storedName(std::string_view name, int index, int upgradeHero) {
    const StoreKey* key = findKey(name);
    // An unlisted name loses its index here, so all its indices would share one entry; an indexed
    // name needs its row in the table first.
    const StoreKeyRule rule = key ? key->rule : StoreKeyRule::Scalar;
    std::string stored(name);
    switch (rule) {
        case StoreKeyRule::Scalar:
            break;
        case StoreKeyRule::Indexed:
            stored += std::to_string(index);
            break;
        case StoreKeyRule::CouponIndex:
            // Replaces the name instead of extending it: "DB_CP" with index 3 becomes "DB_Cp3".
            stored = "DB_Cp" + std::to_string(index);
            break;
        case StoreKeyRule::TicketIndex:
            if (index != 0) stored += std::to_string(index);
            break;
        case StoreKeyRule::HeroIndex:
            // The underscore keeps hero 1, index 12 ("1_12") apart from hero 11, index 2 ("11_2").
            stored += std::to_string(upgradeHero) + "_" + std::to_string(index);
            break;
    }
    return stored;
}

int SaveStore::leadingNumber(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size() && isWhiteSpace(text[position])) ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    // Accumulate as a magnitude and saturate, so an overlong entry cannot overflow.
    constexpr std::int64_t kLimit = std::int64_t{INT_MAX} + 1;
    std::int64_t magnitude = 0;
    for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
        // The magnitude stays at or below 2147483648, so the next multiplication by ten fits in 64
        // bits. That limit is one above INT_MAX so that "-2147483648" reads exactly, while the
        // same digits without the sign give 2147483647.
        magnitude = std::min(kLimit, magnitude * 10 + (text[position] - '0'));
    }
    if (negative) return static_cast<int>(-magnitude);
    return static_cast<int>(std::min<std::int64_t>(magnitude, INT_MAX));
}

gn::SettingsStore& SaveStore::settings() const {
    return settings_ ? *settings_ : gn::settings();
}

void SaveStore::save(std::string_view name, int value, int index, int upgradeHero) const {
    const std::string stored = storedName(name, index, upgradeHero);
    gn::SettingsStore& store = settings();
    store.setString(dataByKeyValue(stored), dataByKeyValue(std::to_string(value)));
    if (!store.flush()) gn::engineLog("SaveData: flush failed after %s", stored.c_str());
}

int SaveStore::load(std::string_view name, int index, int upgradeHero) const {
    const std::string key = dataByKeyValue(storedName(name, index, upgradeHero));
    return leadingNumber(taviParseData(settings().getString(key)));
}

int saturatingAdd(int stored, int amount) {
    // Widened before adding, since two ints could overflow before the clamp saw the sum.
    const std::int64_t sum = std::int64_t{stored} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

void flushSettings(gn::SettingsStore& store, const char* screen) {
    if (!store.flush()) gn::engineLog("%s: the settings store refused a flush", screen);
}

void writeInOneBatch(gn::SettingsStore& store, const char* screen, const std::function<void()>& writes) {
    if (!store.writeBatch(writes)) gn::engineLog("%s: the settings store refused a batch of writes", screen);
}

}  // namespace gravenook
