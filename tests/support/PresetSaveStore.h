// The data folder of a program run, its settings file holding save-store values written before
// the run (directly: some encoded names end in "=", which --set cannot take), a way to read
// the store the run left, and a table of save-store values read or cleared at once. For the game's end-to-end
// tests; header-only, as it needs the game's save store.
#pragma once

#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gn::testing {

struct StoredValue {
    const char* name;
    int index;
    int value;
};

// The folder to pass as --data, created under `folder`, holding `values`.
inline std::string presetDataFolder(const TempFolder& folder, const std::vector<StoredValue>& values) {
    const std::string data = folder.file("data") + "/";
    std::filesystem::create_directories(data);
    auto store = SqliteSettingsStore::open(data + SqliteSettingsStore::kDefaultFileName);
    if (!store) {
        ADD_FAILURE() << "no settings file in " << data;
        return data;
    }
    const gravenook::SaveStore save(*store);
    for (const StoredValue& value : values) save.save(value.name, value.value, value.index, 0);
    EXPECT_TRUE(store->flush());
    return data;
}

// Save-store values by name and index (the hero is 1): what a grant can change, read from a
// store, or set back to 0 in it, for tests that look at a whole purchase or payout at once.
struct SavedName {
    const char* name;
    int index;
};
inline std::vector<int> savedValues(SettingsStore& store, std::span<const SavedName> names) {
    std::vector<int> values;
    for (const SavedName& saved : names)
        values.push_back(gravenook::SaveStore(store).load(saved.name, saved.index, 1));
    return values;
}
inline void zeroSavedValues(SettingsStore& store, std::span<const SavedName> names) {
    for (const SavedName& saved : names) gravenook::SaveStore(store).save(saved.name, 0, saved.index, 1);
}

// The settings file a run left in `data`; null (with a failure) when it cannot be opened.
inline std::unique_ptr<SqliteSettingsStore> openDataFolder(const std::string& data) {
    auto store = SqliteSettingsStore::open(data + SqliteSettingsStore::kDefaultFileName);
    if (!store) ADD_FAILURE() << "no settings file in " << data;
    return store;
}

}  // namespace gn::testing
