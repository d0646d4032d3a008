// The title's side of the save store: its SaveData / LoadData, the new-game defaults and the
// once-per-installation migration from the previous value format.
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/Base64.h"
#include "shell/LegacyStore.h"
#include "shell/Logo.h"
#include "shell/NewGameDefaults.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

namespace gravenook {

void Logo::SaveData(const std::string& name, int value, int index) {
    SaveStore().save(name, value, index, gi_upgradeHero);
}

int Logo::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, gi_upgradeHero);
}

// Both write a couple of hundred values, each flushed by SaveData: as one batch they cost one
// flush, and an app killed halfway leaves the store as it was before, never half a new game
// or half a migration.

void Logo::SettingDataFile() {
    gn::SettingsStore& store = gn::settings();
    writeInOneBatch(store, "Logo", [&] {
        for (const DefaultRun& run : newGameDefaults) {
            gi_upgradeHero = run.hero != 0 ? run.hero : gi_upgradeHero;
            for (int index = run.first; index <= run.last; ++index) {
                for (const DefaultValue& entry : run.values) {
                    if (!entry.name.empty()) SaveData(std::string(entry.name), entry.value, index);
                }
            }
        }
        store.setInt(kStoryModeKey, 0);
        store.setInt(kStoryKey, 0);
    });
}

void Logo::isHaveSaveFile() {
    gn::SettingsStore& store = gn::settings();
    if (store.getInt(kMigratedKey, 0) == 0) {
        gn::engineLog("%d", kMigrationStartMark);
        writeInOneBatch(store, "Logo", [&] {
            for (const MigrationRun& run : migrationRuns) {
                if (run.hero != 0) gi_upgradeHero = run.hero;
                for (int index = run.first; index <= run.last; ++index) {
                    // Already converted by an earlier version's pass that was cut short:
                    // reading it as legacy text would turn it into garbage.
                    const std::string engineKey =
                        dataByKeyValue(SaveStore::storedName(run.name, index, gi_upgradeHero));
                    if (isCurrentFormatValue(store.getString(engineKey))) continue;
                    const std::string name(run.name);
                    SaveData(name, Frev_LoadData(name, index), index);
                }
                if (run.markAfter != 0) gn::engineLog("%d", run.markAfter);
            }
            store.setInt(kMigratedKey, 1);
        });
    }
    gn::engineLog("%d", kMigrationDoneMark);
}

int Logo::Frev_LoadData(const std::string& name, int index) {
    const std::string key = legacyKey(legacyKeyMaterial(), gs_legacyKeySource, name, index);
    const std::string engineKey = dataByKeyValue(SaveStore::storedName(name, index, gi_upgradeHero));
    const std::string stored = gn::settings().getString(engineKey);
    return SaveStore::leadingNumber(encryptDecrypt(stored, key));
}

std::string Logo::encryptDecrypt(const std::string& text, const std::string& key) {
    return legacyScramble(text, key);
}

}  // namespace gravenook
