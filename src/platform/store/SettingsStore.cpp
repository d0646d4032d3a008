/*
 * Reads settings as the type the caller asks for, whatever type was stored, and provides a store
 * kept in memory. A typed getter fetches the raw value, hands it to convertValue and falls back
 * when the key is absent or the value does not convert. The memory store works under a mutex and
 * counts flushes, a batch counting as one. One shared pointer holds the store in use.
 */
#include "platform/store/SettingsStore.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>

namespace gn {
namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text must be consumed: " 12 " gives 12, but "12px" gives nothing, and so does a number
// outside the type's range. For int, "3.7" is refused too, because parsing stops at the point.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimBlanks(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Without a precision, to_chars writes the fewest digits that read back as the same number, so
// 0.1f becomes "0.1".
template <typename Number>
std::string shortestText(Number number) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::optional<int> toInt(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    const double truncated = std::trunc(number);
    // Checked before the cast, since casting a double that int cannot hold is undefined.
    // Truncating first lets 2147483647.5 pass as 2147483647, while 2147483648.0 is refused.
    if (truncated < static_cast<double>(INT_MIN) || truncated > static_cast<double>(INT_MAX))
        return std::nullopt;
    return static_cast<int>(truncated);
}

}  // namespace

// The order of the branches matters: same type first, then text as target, then text as source,
// which leaves only non-text values for the last three.
template <typename T>
std::optional<T> convertValue(const SettingsValue& value) {
    return std::visit(
        [](const auto& stored) -> std::optional<T> {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<S, T>) {
                return stored;
            } else if constexpr (std::is_same_v<T, std::string>) {
                if constexpr (std::is_same_v<S, bool>)
                    return std::string(stored ? "1" : "0");
                else
                    return shortestText(stored);
            } else if constexpr (std::is_same_v<S, std::string>) {
                if constexpr (std::is_same_v<T, bool>) {
                    const std::string_view text = trimBlanks(stored);
                    // Only these exact spellings count; "TRUE" or "2" converts to nothing, so a
                    // getter returns its fallback.
                    if (text == "true" || text == "1") return true;
                    if (text == "false" || text == "0") return false;
                    return std::nullopt;
                } else {
                    return parseWhole<T>(stored);
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                return stored != 0;
            } else if constexpr (std::is_same_v<T, int>) {
                return toInt(static_cast<double>(stored));
            } else {
                return static_cast<T>(stored);
            }
        },
        value);
}

template std::optional<bool> convertValue<bool>(const SettingsValue&);
template std::optional<int> convertValue<int>(const SettingsValue&);
template std::optional<float> convertValue<float>(const SettingsValue&);
template std::optional<double> convertValue<double>(const SettingsValue&);
template std::optional<std::string> convertValue<std::string>(const SettingsValue&);

namespace {
// The fallback covers both an absent key and a value that does not convert; it is not written back
// to the store.
template <typename T>
T readAs(SettingsStore& store, std::string_view key, T fallback) {
    const std::optional<SettingsValue> value = store.read(key);
    if (!value) return fallback;
    return convertValue<T>(*value).value_or(std::move(fallback));
}
}  // namespace

bool SettingsStore::getBool(std::string_view key, bool fallback) {
    return readAs(*this, key, fallback);
}
int SettingsStore::getInt(std::string_view key, int fallback) {
    return readAs(*this, key, fallback);
}
float SettingsStore::getFloat(std::string_view key, float fallback) {
    return readAs(*this, key, fallback);
}
double SettingsStore::getDouble(std::string_view key, double fallback) {
    return readAs(*this, key, fallback);
}
std::string SettingsStore::getString(std::string_view key, std::string_view fallback) {
    // The view is copied first so that T is deduced as std::string, a type convertValue handles.
    return readAs(*this, key, std::string(fallback));
}

int SettingsStore::takeInt(std::string_view key, int fallback) {
    const std::optional<SettingsValue> value = take(key);
    if (!value) return fallback;
    // The entry has been taken by now, so a value that does not convert is lost and the fallback
    // returned.
    return convertValue<int>(*value).value_or(fallback);
}

bool SettingsStore::takeIntIf(std::string_view key, int expected) {
    // An empty conversion never equals expected, so text such as "abc" does not match. A double of
    // 3.9 does match 3, because it is truncated first.
    return takeIf(key,
                  [expected](const SettingsValue& value) { return convertValue<int>(value) == expected; })
        .has_value();
}

std::optional<SettingsValue> MemorySettingsStore::read(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(std::string(key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettingsStore::write(std::string_view key, SettingsValue value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void MemorySettingsStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    values_.erase(std::string(key));
}

std::optional<SettingsValue> MemorySettingsStore::take(std::string_view key) {
    return takeIf(key, [](const SettingsValue&) { return true; });
}

// Test and removal happen under one lock, so two threads cannot both take the same value. The
// wanted function runs with that lock held.
std::optional<SettingsValue> MemorySettingsStore::takeIf(
    std::string_view key, const std::function<bool(const SettingsValue&)>& wanted) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(std::string(key));
    if (found == values_.end() || !wanted(found->second)) return std::nullopt;
    SettingsValue value = std::move(found->second);
    values_.erase(found);
    if (batchDepth_ == 0) ++flushes_;
    return value;
}

bool MemorySettingsStore::flush() {
    std::lock_guard lock(mutex_);
    if (batchDepth_ == 0) ++flushes_;
    return true;
}

// The raised depth keeps flush() and takeIf() from counting while writes runs; the outermost batch
// then adds one. Two flush() calls in one batch raise the count by 1, not 2.
bool MemorySettingsStore::writeBatch(const std::function<void()>& writes) {
    std::lock_guard lock(mutex_);
    ++batchDepth_;
    writes();
    if (--batchDepth_ == 0) ++flushes_;
    return true;
}

int MemorySettingsStore::flushCount() const {
    std::lock_guard lock(mutex_);
    return flushes_;
}

std::size_t MemorySettingsStore::size() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}

namespace {
std::unique_ptr<SettingsStore>& sharedStore() {
    static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
    return store;
}
}  // namespace

SettingsStore& settings() {
    return *sharedStore();
}

std::unique_ptr<SettingsStore> installSettings(std::unique_ptr<SettingsStore> store) {
    // settings() dereferences the shared pointer unchecked, so null is replaced with a fresh,
    // empty memory store.
    if (!store) store = std::make_unique<MemorySettingsStore>();
    return std::exchange(sharedStore(), std::move(store));
}

}  // namespace gn
