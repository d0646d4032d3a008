// The save store: the player's progress as integers under logical names, kept Base64-encoded
// in the engine's settings store. Nothing is cached, so what one screen writes is what the
// next one reads, and every write is flushed at once so it survives the app being killed
// (inside a batch, with the batch: see writeInOneBatch below).
//
// Each screen keeps its own SaveData / LoadData members that forward here with the hero
// number it uses for "DB_Upgrade":
//   void SaveData(const std::string& name, int value, int index) {
//       SaveStore().save(name, value, index, gi_choiceValtrix);
//   }
//   int LoadData(const std::string& name, int index) {
//       return SaveStore().load(name, index, gi_choiceValtrix);
//   }
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace gn {
class SettingsStore;
}

namespace gravenook {

// How a logical name becomes the stored name.
enum class StoreKeyRule {
    Scalar,       // the name itself; the index is ignored
    Indexed,      // the name followed by the index ("DB_Lv" 3 -> "DB_Lv3")
    CouponIndex,  // "DB_Cp" followed by the index, lower-case p
    TicketIndex,  // the bare name for index 0, else the name followed by the index
    HeroIndex,    // the name, the hero number, "_", the index ("DB_Upgrade2_3")
};

struct StoreKey {
    std::string_view name;
    StoreKeyRule rule;
};

// Every logical name the screens use. A name missing here is stored unchanged, like a scalar.
// clang-format off
inline constexpr std::array storeKeyTable{
    StoreKey{"DB_GOLD", StoreKeyRule::Scalar},
    StoreKey{"DB_CASH", StoreKeyRule::Scalar},
    StoreKey{"DB_KEY", StoreKeyRule::Scalar},
    StoreKey{"DB_Choice", StoreKeyRule::Scalar},
    StoreKey{"DB_UnitSlot", StoreKeyRule::Scalar},
    StoreKey{"DB_Mission", StoreKeyRule::Scalar},
    StoreKey{"DB_Score", StoreKeyRule::Scalar},
    StoreKey{"DB_Event", StoreKeyRule::Scalar},
    StoreKey{"DB_Stage", StoreKeyRule::Scalar},
    StoreKey{"DB_Stage2", StoreKeyRule::Scalar},
    StoreKey{"DB_GetScore", StoreKeyRule::Scalar},
    StoreKey{"DB_GetGold", StoreKeyRule::Scalar},
    StoreKey{"DB_GetExp", StoreKeyRule::Scalar},
    StoreKey{"DB_GetKey", StoreKeyRule::Scalar},
    StoreKey{"DB_GetCombo", StoreKeyRule::Scalar},
    StoreKey{"DB_GetEvent", StoreKeyRule::Scalar},
    StoreKey{"DB_GetStage", StoreKeyRule::Scalar},
    StoreKey{"DB_Lv", StoreKeyRule::Indexed},
    StoreKey{"DB_Exp", StoreKeyRule::Indexed},
    StoreKey{"DB_Upgrade", StoreKeyRule::HeroIndex},
    StoreKey{"DB_ItemList", StoreKeyRule::Indexed},
    StoreKey{"DB_ItemSlot", StoreKeyRule::Indexed},
    StoreKey{"DB_UnitLv", StoreKeyRule::Indexed},
    StoreKey{"DB_UnitLife", StoreKeyRule::Indexed},
    StoreKey{"DB_UnitExp", StoreKeyRule::Indexed},
    StoreKey{"ACHV_Lv", StoreKeyRule::Indexed},
    StoreKey{"ACHV_Num", StoreKeyRule::Indexed},
    StoreKey{"DB_Rank", StoreKeyRule::Indexed},
    StoreKey{"DB_RankTime", StoreKeyRule::Indexed},
    StoreKey{"DB_TimeMission", StoreKeyRule::Indexed},
    StoreKey{"DB_Gotcha", StoreKeyRule::TicketIndex},
    StoreKey{"DB_Profile", StoreKeyRule::Indexed},
    StoreKey{"DB_GameCenter", StoreKeyRule::Indexed},
    StoreKey{"DB_EventItem2", StoreKeyRule::Indexed},
    StoreKey{"DB_Event2", StoreKeyRule::Indexed},
    StoreKey{"DB_Day", StoreKeyRule::Indexed},
    StoreKey{"DB_CP", StoreKeyRule::CouponIndex},
};
// clang-format on

class SaveStore {
public:
    // Over the shared settings store, looked up at each call (tests install fresh ones).
    SaveStore() = default;
    explicit SaveStore(gn::SettingsStore& settings) : settings_(&settings) {}

    // The name under which (`name`, `index`) is stored, before encoding. `upgradeHero` is the
    // calling screen's hero number; only "DB_Upgrade" uses it.
    [[nodiscard]] static std::string storedName(std::string_view name, int index, int upgradeHero);

    // Writes `value` and flushes. A flush the settings store refuses is logged.
    void save(std::string_view name, int value, int index, int upgradeHero) const;
    // The stored value; 0 when nothing was stored or the entry does not decode to a number.
    [[nodiscard]] int load(std::string_view name, int index, int upgradeHero) const;

    // The decimal reading of a decoded value: leading white space, an optional sign, the
    // digits up to the first other character; no digits give 0, and a number beyond the int
    // range saturates.
    [[nodiscard]] static int leadingNumber(std::string_view text);

private:
    gn::SettingsStore& settings() const;

    gn::SettingsStore* settings_ = nullptr;  // null: the shared store
};

// The sum of two stored amounts, held within the int range: the store can be edited, so a credit
// added to a stored total must not overflow.
[[nodiscard]] int saturatingAdd(int stored, int amount);

// Flushes plain settings a screen just wrote; a refused flush is logged with the screen's name
// (the values stay in the store and go out with the next flush that works).
void flushSettings(gn::SettingsStore& store, const char* screen);

// Runs `writes` (save-store and plain writes alike, each flushing as usual) as one batch of
// the settings store: kept whole, with one flush at its end, or not at all. A refused batch
// is logged with the screen's name; its values are then not in the store.
void writeInOneBatch(gn::SettingsStore& store, const char* screen, const std::function<void()>& writes);

}  // namespace gravenook
