// A settings store for tests that remembers the order of its writes, so a test can check what a
// screen wrote and in which order; the save store's Base64 keys can be read back by name.
#pragma once

#include "platform/store/SettingsStore.h"
#include "shell/Base64.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gravenook::test {

// A memory store that keeps every write, in order, with its engine key decoded when it is
// Base64 of a save-store name.
class RecordingSettingsStore final : public gn::SettingsStore {
public:
    struct Write {
        std::string key;
        gn::SettingsValue value;
    };

    std::optional<gn::SettingsValue> read(std::string_view key) override { return memory_.read(key); }
    void write(std::string_view key, gn::SettingsValue value) override {
        writes_.push_back({std::string(key), value});
        memory_.write(key, std::move(value));
    }
    void remove(std::string_view key) override { memory_.remove(key); }
    std::optional<gn::SettingsValue> take(std::string_view key) override {
        takes_.emplace_back(key);
        return memory_.take(key);
    }
    std::optional<gn::SettingsValue> takeIf(
        std::string_view key, const std::function<bool(const gn::SettingsValue&)>& wanted) override {
        takes_.emplace_back(key);
        return memory_.takeIf(key, wanted);
    }
    bool flush() override { return memory_.flush(); }
    bool writeBatch(const std::function<void()>& writes) override {
        ++batches_;
        return memory_.writeBatch(writes);
    }

    const std::vector<Write>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    // The keys asked for by take or takeIf, in order (a refused takeIf too).
    const std::vector<std::string>& takes() const { return takes_; }
    int flushCount() const { return memory_.flushCount(); }
    int batchCount() const { return batches_; }

private:
    gn::MemorySettingsStore memory_;
    std::vector<Write> writes_;
    std::vector<std::string> takes_;
    int batches_ = 0;
};

// The stored names (decoded engine keys) of the writes, in order.
inline std::vector<std::string> storedNamesOf(const std::vector<RecordingSettingsStore::Write>& writes) {
    std::vector<std::string> names;
    for (const auto& write : writes) names.push_back(taviParseData(write.key));
    return names;
}

}  // namespace gravenook::test
