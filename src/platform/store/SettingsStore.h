// The settings store: typed values under string keys, the game's only persistence.
//
// Reads take the caller's default when the key is absent. Every value keeps the type it was
// written with; a read of another type converts by one rule (`convertValue` below), the same
// for every implementation:
//   - number read as a number: converted (float/double to int truncates toward zero, and a
//     value outside the int range reads as the default);
//   - bool read as a number: 1 or 0; number read as a bool: non-zero is true;
//   - number or bool read as a string: its decimal text ("1"/"0" for bools, shortest
//     round-trip text for float and double);
//   - string read as a number: the whole text must parse as that number (leading and trailing
//     blanks allowed), else the default; string read as a bool: "true" or "1" is true,
//     "false" or "0" is false, anything else the default.
// Implementations are safe to use from several threads at once.
//
// A batch writes many values as one: `writeBatch(writes)` runs `writes`, which writes through
// this store as usual (including code that flushes after every value), and makes everything it
// wrote durable at once when it returns, with one flush. A kill at any moment leaves either
// none of the batch or all of it, and a batch that fails leaves none of it. Inside the batch,
// reads see its writes and a flush waits for the batch's end; calls from other threads wait
// until the batch is done. A batch started inside a batch is part of the outer one.
//
// A mailbox (a key that another thread fills and the engine thread empties) is read with
// `take(key)`: the value is returned and the key removed in one step, under the store's lock, so
// a write from another thread lands either before the take (and is taken) or after it (and
// stays for the next take), never lost and never taken twice. The removal is durable when the
// take returns, so a value once taken does not come back after a kill. A mailbox that several
// readers share, each for its own values, is read with `takeIf`: the value is taken in that same
// step only when the reader wants it, and otherwise stays, untouched, for its own reader.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace gn {

using SettingsValue = std::variant<bool, int, float, double, std::string>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0.0f);
    double getDouble(std::string_view key, double fallback = 0.0);
    std::string getString(std::string_view key, std::string_view fallback = {});

    void setBool(std::string_view key, bool value) { write(key, SettingsValue{value}); }
    void setInt(std::string_view key, int value) { write(key, SettingsValue{value}); }
    void setFloat(std::string_view key, float value) { write(key, SettingsValue{value}); }
    void setDouble(std::string_view key, double value) { write(key, SettingsValue{value}); }
    void setString(std::string_view key, std::string_view value) {
        write(key, SettingsValue{std::string(value)});
    }

    bool contains(std::string_view key) { return read(key).has_value(); }

    // The mailbox read (see above): the int under `key`, or `fallback` when there is none or it
    // does not read as an int; the key is gone afterwards either way.
    int takeInt(std::string_view key, int fallback = 0);
    // The mailbox read of one reader's value: true, with the key gone, when the int under `key`
    // is `expected`; false, with any other value left in place, otherwise.
    bool takeIntIf(std::string_view key, int expected);

    // The raw operations implementations provide.
    virtual std::optional<SettingsValue> read(std::string_view key) = 0;
    virtual void write(std::string_view key, SettingsValue value) = 0;
    virtual void remove(std::string_view key) = 0;
    // The value under `key`, removed in the same step and flushed (see above); nothing when the
    // key is absent.
    virtual std::optional<SettingsValue> take(std::string_view key) = 0;
    // As take, but only when `wanted` accepts the value, which it sees under the same lock; a
    // value it refuses stays as it was and nothing is returned.
    virtual std::optional<SettingsValue> takeIf(std::string_view key,
                                                const std::function<bool(const SettingsValue&)>& wanted) = 0;
    // Makes every write so far durable. False when the backing storage refused it.
    [[nodiscard]] virtual bool flush() = 0;
    // Runs `writes` as one batch (see above). True when all of it is durable; false when the
    // store refused it, and then none of it was kept, or when its storage takes no writes for
    // now, and then the store holds it whole until a later flush makes it durable.
    [[nodiscard]] virtual bool writeBatch(const std::function<void()>& writes) = 0;
};

// The type conversion rule above, shared by every implementation.
template <typename T>
std::optional<T> convertValue(const SettingsValue& value);

// A store kept in memory only: the default until the host installs a persistent one, and the
// store most tests use.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<SettingsValue> read(std::string_view key) override;
    void write(std::string_view key, SettingsValue value) override;
    void remove(std::string_view key) override;
    std::optional<SettingsValue> take(std::string_view key) override;
    std::optional<SettingsValue> takeIf(std::string_view key,
                                        const std::function<bool(const SettingsValue&)>& wanted) override;
    bool flush() override;
    // Nothing here can fail, so a batch only holds other threads off and counts as one flush.
    bool writeBatch(const std::function<void()>& writes) override;

    int flushCount() const;
    std::size_t size() const;

private:
    mutable std::recursive_mutex mutex_;  // held through a batch, whose writes come back in
    std::unordered_map<std::string, SettingsValue> values_;
    int flushes_ = 0;
    int batchDepth_ = 0;  // > 0: flushes wait for the end of the outermost batch
};

// The store the game uses. Until a host or a test installs one, a MemorySettingsStore.
SettingsStore& settings();
// Replaces the shared store (null installs a fresh memory store); returns the previous one.
std::unique_ptr<SettingsStore> installSettings(std::unique_ptr<SettingsStore> store);

}  // namespace gn
