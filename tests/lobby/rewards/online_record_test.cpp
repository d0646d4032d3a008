// The cloud-save record: its table against the backend's field list, the record built from a
// store, and the restore: its three outcomes, the write-back rules, the clamps, wrong JSON
// types, and a kill during the write-back that leaves one whole state.
#include "lobby/rewards/OnlineRecord.h"
#include "lobby/rewards/OnlineTestSupport.h"
#include "platform/json/Json.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/KillDuringRounds.h"
#include "support/LocalBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace gravenook::test {
namespace {

// Every member at `value` (a list at its full length), the text member `text`.
nlohmann::json uniformRecord(int value, const std::string& text) {
    // Built from the record's own table, so a member added there appears here too. The values 0
    // and 1 lie within the range of every member, so a record made with them passes a restore
    // unclamped and can be compared whole.
    nlohmann::json record = nlohmann::json::object();
    for (const RecordMember& member : onlineRecordMembers()) {
        const std::string name(member.name);
        if (member.shape == RecordShape::Text) {
            record[name] = text;
        } else if (member.shape == RecordShape::Number) {
            record[name] = value;
        } else {
            // The full length matters: a shorter list would leave the device's values beyond its
            // end, and a restored store would then be a mix of old and new.
            record[name] = std::vector<int>(static_cast<std::size_t>(member.length), value);
        }
    }
    return record;
}

TEST(OnlineRecordTable, IsTheBackendsFieldListNameByNameWithTypesAndLengths) {
    const std::vector<gn::testing::UserField> fields =
        gn::testing::readUserFields(std::string(GRAVENOOK_SOURCE_DIR) + "/" + gn::testing::kUserFieldsFile);
    const std::span<const RecordMember> members = onlineRecordMembers();
    // These are assertions, not expectations, because the loop below indexes both lists with the
    // same i. The fixed 37 also fails when a member is added to or dropped from both lists at
    // once.
    ASSERT_EQ(members.size(), fields.size());
    ASSERT_EQ(members.size(), 37u);
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(fields[i].name);
        EXPECT_EQ(members[i].name, fields[i].name) << "in the list's order and case";
        // List and Fixed are both arrays to the backend. They differ only in the write-back, where
        // a Fixed member writes each of its positions even when the received list is short or
        // missing.
        const bool array = members[i].shape == RecordShape::List || members[i].shape == RecordShape::Fixed;
        EXPECT_EQ(fields[i].type, array                                   ? "Array"
                                  : members[i].shape == RecordShape::Text ? "String"
                                                                          : "Number");
        if (array) {
            EXPECT_EQ(members[i].length, fields[i].length);
        }
    }
}

class OnlineRecordTest : public ::testing::Test {
protected:
    // The save store is built on this settings store, so settings must stay declared first. The
    // tests need both: indexed game keys go through save, while the day and the "free" counters
    // are plain settings.
    gn::MemorySettingsStore settings;
    SaveStore save{settings};
};

// Nothing is stored, so each value comes from the default of an absent key. The record must still
// be complete, because a restore treats a missing or short list differently from one full of
// zeros.
TEST_F(OnlineRecordTest, AFreshGameSendsEveryMemberAtFullLengthInZerosAndAnEmptyText) {
    const nlohmann::json record = buildOnlineRecord(save, settings);
    EXPECT_EQ(record.size(), 37u);
    for (const RecordMember& member : onlineRecordMembers()) {
        SCOPED_TRACE(std::string(member.name));
        const nlohmann::json& value = gn::json::child(record, member.name);
        switch (member.shape) {
            case RecordShape::Number:
                EXPECT_EQ(value, 0);
                break;
            case RecordShape::Text:
                EXPECT_EQ(value, "");
                break;
            default:
                EXPECT_EQ(value,
                          nlohmann::json(std::vector<int>(static_cast<std::size_t>(member.length), 0)));
        }
    }
}

// Most keys are saved at the first or last index the record carries, with mostly distinct values,
// so an index off by one or two swapped members shows. The values 97, 98 and 99 sit on indices the
// record must leave out: stamp 6, achievement 19 and slot 3.
TEST_F(OnlineRecordTest, EachMemberComesFromItsKeysInIndexOrder) {
    struct Source {
        const char* key;
        int index;
        int hero;
        int value;
    };
    for (const Source& s : std::vector<Source>{
             {"DB_CASH", 0, 1, 11},        {"DB_Gotcha", 1, 1, 12},      {"DB_Gotcha", 2, 1, 13},
             {"DB_Day", 1, 1, 14},         {"DB_Day", 2, 1, 15},         {"DB_ItemList", 1, 1, 1},
             {"DB_ItemList", 12, 1, 16},   {"DB_ItemSlot", 1, 1, 3},     {"DB_ItemSlot", 2, 1, 5},
             {"DB_ItemSlot", 5, 1, 1},     {"DB_ItemSlot", 3, 1, 99},    {"DB_UnitLife", 15, 1, 17},
             {"DB_Lv", 6, 1, 18},          {"DB_Upgrade", 8, 3, 19},     {"DB_Upgrade", 1, 6, 20},
             {"ACHV_Lv", 18, 1, 21},       {"ACHV_Lv", 19, 1, 98},       {"DB_GameCenter", 11, 1, 22},
             {"DB_GameCenter", 21, 1, 23}, {"DB_GameCenter", 31, 1, 24}, {"DB_GameCenter", 51, 1, 25},
             {"DB_EventItem2", 0, 1, 26},  {"DB_Event2", 0, 1, 1},       {"DB_Event2", 5, 1, 27},
             {"DB_Event2", 6, 1, 97},      {"DB_CP", 1, 1, 1},           {"DB_CP", 35, 1, 1},
         }) {
        // The table lists index, hero, value, but save takes the value first, then index and hero.
        // Mixing them up still compiles, since all three are int.
        save.save(s.key, s.value, s.index, s.hero);
    }
    // The attendance day and the free counters are stored under their plain names, without the
    // index and hero that SaveStore works into a name.
    settings.setString("skcmqw12", "2026-12-26 21:00:00");
    settings.setInt("free1", 1);
    settings.setInt("free10", 1);
    const nlohmann::json r = buildOnlineRecord(save, settings);
    EXPECT_EQ(r["d_cash"], 11);
    // Index 0 of DB_Gotcha was not saved. The member names run one ahead of the indices: d_gotcha
    // is index 0, d_gotcha2 index 1 and d_gotcha3 index 2.
    EXPECT_EQ(r["d_gotcha"], 0);
    EXPECT_EQ(r["d_gotcha2"], 12);
    EXPECT_EQ(r["d_gotcha3"], 13);
    EXPECT_EQ(r["d_attendance"], 14);
    EXPECT_EQ(r["d_attendanceSum"], 15);
    EXPECT_EQ(r["d_attendanceDay"], "2026-12-26 21:00:00");
    EXPECT_EQ(r["d_itemList"].front(), 1);
    EXPECT_EQ(r["d_itemList"].back(), 16);
    EXPECT_EQ(r["d_itemSlot"], nlohmann::json({3, 5, 1})) << "slots 1, 2 and 5";
    EXPECT_EQ(r["d_unitLife"].back(), 17);
    EXPECT_EQ(r["d_valtrixLv"].back(), 18);
    EXPECT_EQ(r["d_upgrade3"].back(), 19);
    EXPECT_EQ(r["d_upgrade6"].front(), 20);
    // Only heroes 3 and 6 were given upgrades, so zeros here show that no hero's values slip into
    // another's list.
    EXPECT_EQ(r["d_upgrade1"], nlohmann::json(std::vector<int>(8, 0)));
    EXPECT_EQ(r["d_achvLv"].size(), 18u) << "no daily missions";
    EXPECT_EQ(r["d_achvLv"].back(), 21);
    // The four elements come from the scattered indices 11, 21, 31 and 51, in that order, so an
    // element's position says nothing about its index without the table.
    EXPECT_EQ(r["d_Gamecenter"], nlohmann::json({22, 23, 24, 25}));
    EXPECT_EQ(r["d_EventItem"], nlohmann::json({26, 0}));
    EXPECT_EQ(r["d_EventNum"], nlohmann::json({1, 0, 0, 0, 0, 27})) << "stamp index 6 is not carried";
    EXPECT_EQ(r["d_Coupon"].size(), 35u);
    EXPECT_EQ(r["d_Coupon"].front(), 1);
    EXPECT_EQ(r["d_Coupon"].back(), 1);
    EXPECT_EQ(r["d_Free"], nlohmann::json({1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// ---- the write-back

TEST_F(OnlineRecordTest, MissingShorterAndLongerMembersFollowTheirRules) {
    // The device's values are stored before the restore so that each one shows its rule: kept,
    // overwritten by the record, or set to 0. The number checked is the old one only where the
    // rule is to keep it.
    save.save("DB_CASH", 77, 0, 1);
    save.save("DB_CP", 1, 4, 1);
    save.save("DB_UnitLv", 9, 3, 1);
    save.save("DB_ItemSlot", 4, 5, 1);
    save.save("DB_GameCenter", 8, 51, 1);
    settings.setInt("free4", 1);
    settings.setString("skcmqw12", "old");
    const nlohmann::json record = nlohmann::json::parse(R"({
        "d_unitLv": [2, 3],
        "d_rank": [1, 2, 3, 4, 5, 6, 7],
        "d_itemSlot": [3, 5],
        "d_Free": [1, 0, 1],
        "d_upgrade2": [4, 5, 6, 7, 8, 9, 10, 11],
        "d_EventNum": [1, 0, 1, 0, 3, 4],
        "d_EventItem": [40, 41]
    })");
    writeBackOnlineRecord(record, save, settings);
    // A missing number and a missing list are treated in opposite ways: cash falls from 77 to 0,
    // while the coupon flag keeps its 1. A record without a scalar therefore erases that value on
    // the device.
    EXPECT_EQ(save.load("DB_CASH", 0, 1), 0) << "a missing scalar writes 0";
    EXPECT_EQ(save.load("DB_CP", 4, 1), 1) << "a missing list keeps the device's values";
    EXPECT_EQ(save.load("DB_UnitLv", 1, 1), 2);
    EXPECT_EQ(save.load("DB_UnitLv", 2, 1), 3);
    EXPECT_EQ(save.load("DB_UnitLv", 3, 1), 9) << "a shorter list writes only what it reaches";
    EXPECT_EQ(save.load("DB_Rank", 5, 1), 5);
    // The key itself is looked up because a load could not tell an unwritten index from one
    // written as 0. The list has seven elements and the record carries five, so index 6 must not
    // appear in the store.
    EXPECT_FALSE(settings.contains(SaveStore::storedName("DB_Rank", 6, 1)))
        << "a longer list stops at the record's length";
    EXPECT_EQ(save.load("DB_ItemSlot", 1, 1), 3);
    EXPECT_EQ(save.load("DB_ItemSlot", 2, 1), 5);
    // The list received is [3, 5], and its absent third element stands for slot 5. As a Fixed
    // member it writes 0 over the stored 4.
    EXPECT_EQ(save.load("DB_ItemSlot", 5, 1), 0) << "every fixed position is written";
    // The Gamecenter member is missing altogether and is still written, so the stored 8 becomes 0.
    // An ordinary list would have kept it.
    EXPECT_EQ(save.load("DB_GameCenter", 51, 1), 0);
    EXPECT_EQ(settings.getInt("free3"), 1);
    EXPECT_EQ(settings.getInt("free4"), 1) << "a short d_Free leaves the rest";
    EXPECT_EQ(save.load("DB_Upgrade", 1, 2), 4) << "d_upgrade2 is hero 2's";
    EXPECT_EQ(save.load("DB_Upgrade", 8, 2), 11);
    EXPECT_EQ(save.load("DB_Upgrade", 1, 1), 0);
    EXPECT_EQ(save.load("DB_Event2", 0, 1), 1) << "element k to index k";
    EXPECT_EQ(save.load("DB_Event2", 5, 1), 4);
    EXPECT_EQ(save.load("DB_EventItem2", 0, 1), 40);
    EXPECT_EQ(save.load("DB_EventItem2", 1, 1), 41);
    EXPECT_EQ(settings.getString("skcmqw12"), "old") << "a missing text leaves the device's";

    // Twelve elements arrive for ten counters. The tenth is written and the last two are dropped,
    // so no setting named "free11" is created.
    writeBackOnlineRecord(nlohmann::json::parse(R"({"d_Free": [1,1,1,1,1,1,1,1,1,1,1,1]})"), save, settings);
    EXPECT_EQ(settings.getInt("free10"), 1);
    EXPECT_FALSE(settings.contains("free11"));
}

TEST_F(OnlineRecordTest, EveryValueIsHeldToTheRangeTheGameWritesAndAWrongTypeIsMissing) {
    struct Case {
        const char* member;
        std::string received;  // the member's JSON
        const char* key;
        int index;
        int stored;
    };
    // Seeds for the two lists that arrive as another JSON type. The 6 must survive, which shows
    // that such a list is skipped as a whole. A wrong element inside a proper list is instead
    // written as 0.
    save.save("DB_UnitLv", 6, 1, 1);
    save.save("DB_Profile", 6, 1, 1);
    // The cases run in turn on one store, each overwriting what it checks. The huge numbers show
    // that clamping comes before narrowing to int: 18446744073709551615 read as a signed 64-bit
    // number would be -1 and end up as 0, not INT_MAX. Elements of one list may have different
    // bounds: [11, -1, 2] for the item slots becomes 10, 0 and 1.
    const std::vector<Case> cases = {
        {"d_valtrixLv", "[99, -3]", "DB_Lv", 1, 50},
        {"d_valtrixLv", "[99, -3]", "DB_Lv", 2, 0},
        {"d_upgrade1", "[31]", "DB_Upgrade", 1, 30},
        {"d_unitLife", "[31]", "DB_UnitLife", 1, 30},
        {"d_Coupon", "[2]", "DB_CP", 1, 1},
        {"d_attendance", "28", "DB_Day", 1, 27},
        {"d_itemSlot", "[11, -1, 2]", "DB_ItemSlot", 1, 10},
        {"d_itemSlot", "[11, -1, 2]", "DB_ItemSlot", 2, 0},
        {"d_itemSlot", "[11, -1, 2]", "DB_ItemSlot", 5, 1},
        {"d_itemList", "[2, 1, 9]", "DB_ItemList", 1, 1},
        {"d_itemList", "[2, 1, 9]", "DB_ItemList", 3, 9},
        {"d_EventNum", "[3, 0, 0, 0, 9]", "DB_Event2", 0, 1},
        {"d_EventNum", "[3, 0, 0, 0, 9]", "DB_Event2", 4, 9},
        {"d_cash", "-5", "DB_CASH", 0, 0},
        {"d_gold", "3000000000", "DB_GOLD", 0, INT_MAX},
        {"d_key", "18446744073709551615", "DB_KEY", 0, INT_MAX},
        {"d_gotcha", "-9223372036854775808", "DB_Gotcha", 0, 0},
        {"d_achvLv", "[2147483647]", "ACHV_Lv", 1, INT_MAX},
        // another JSON type than the record's reads as missing
        {"d_mission", "\"12\"", "DB_Mission", 0, 0},
        {"d_stage", "1.5", "DB_Stage", 0, 0},
        {"d_stage2", "[4]", "DB_Stage2", 0, 0},
        {"d_unitLv", "{\"a\": 1}", "DB_UnitLv", 1, 6},
        {"d_profile", "7", "DB_Profile", 1, 6},
        {"d_rank", "[1, \"x\", true]", "DB_Rank", 2, 0},
        {"d_rank", "[1, \"x\", true]", "DB_Rank", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.received + " -> " + c.key + std::to_string(c.index));
        // Each value goes through the JSON parser, so its number type, whether signed, unsigned or
        // floating point, is the one a reply's text would give.
        const nlohmann::json record =
            nlohmann::json::parse("{\"" + std::string(c.member) + "\": " + c.received + "}");
        writeBackOnlineRecord(record, save, settings);
        EXPECT_EQ(save.load(c.key, c.index, 1), c.stored);
    }
    settings.setString("skcmqw12", "2026-12-20 08:00:00");
    writeBackOnlineRecord(nlohmann::json::parse(R"({"d_attendanceDay": 5})"), save, settings);
    EXPECT_EQ(settings.getString("skcmqw12"), "2026-12-20 08:00:00") << "no text: the device keeps its day";
    // The first counter has a higher bound than the others, so 3 stays 3, while -1 rises to 0 and
    // the third element's 2 falls to 1.
    writeBackOnlineRecord(nlohmann::json::parse(R"({"d_Free": [3, -1, 2]})"), save, settings);
    EXPECT_EQ(settings.getInt("free1"), 3) << "the share bonus's use count";
    EXPECT_EQ(settings.getInt("free2"), 0);
    EXPECT_EQ(settings.getInt("free3"), 1);
}

// The restored day is held to the time service's bound and must be a date; anything else is
// refused with a log line and the device keeps its own day. And the mission, the open stage and
// the open floor are held to what exists.
TEST_F(OnlineRecordTest, TheRestoredDayIsADateWithinTheTimeServicesBoundAndTheProgressWithinWhatExists) {
    const std::string device = "2026-12-20 08:00:00";
    // The 19 characters of a day and time plus 21 zeros make exactly 40 bytes, the longest text
    // accepted. One more zero makes 41, and the same day is refused for its length alone.
    const std::string fortyBytes = "2026-12-26 21:00:00" + std::string(21, '0');
    ASSERT_EQ(fortyBytes.size(), 40u);
    struct Case {
        std::string received;
        std::string stored;
    };
    const Case cases[] = {
        {fortyBytes, fortyBytes},
        {fortyBytes + "0", device},
        {std::string(10 * 1024 * 1024, '2'), device},
        {"yesterday", device},
        {"", device},
        {"2027-01-02", "2027-01-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received.size());
        // The device's day is set again for each case, since an accepted text would otherwise be
        // what the next refusal appears to keep.
        settings.setString("skcmqw12", device);
        gn::testing::LogCapture log;
        writeBackOnlineRecord(nlohmann::json{{"d_attendanceDay", c.received}}, save, settings);
        EXPECT_EQ(settings.getString("skcmqw12"), c.stored);
        int refusals = 0;
        for (const std::string& line : log.lines())
            refusals += line.find("d_attendanceDay is no day") != std::string::npos;
        // A stored value equal to the device's day marks a refused case, which must log once. An
        // accepted day must log nothing.
        EXPECT_EQ(refusals, c.stored == device ? 1 : 0);
    }

    struct Bound {
        const char* member;
        const char* key;
        int high;
    };
    for (const Bound& b : {Bound{"d_mission", "DB_Mission", 144}, Bound{"d_stage", "DB_Stage", 8},
                           Bound{"d_stage2", "DB_Stage2", 51}}) {
        // Both bounds, one step past each, and a number too large for int. For d_stage these are
        // 0, 8, 9, 99999999999 and -1, stored as 0, 8, 8, 8 and 0.
        for (const long long received :
             {0LL, static_cast<long long>(b.high), b.high + 1LL, 99'999'999'999LL, -1LL}) {
            SCOPED_TRACE(std::string(b.member) + " " + std::to_string(received));
            writeBackOnlineRecord(nlohmann::json{{b.member, received}}, save, settings);
            // The expected value is clamped as long long, because the largest input would not
            // survive a conversion to int first.
            EXPECT_EQ(save.load(b.key, 0, 1), std::clamp<long long>(received, 0, b.high));
        }
    }
}

// The values the game itself writes into each list element, as the screens write them (not as
// the record's table says): a restore keeps each bound and clamps one past it, with a log line.
TEST_F(OnlineRecordTest, EveryListElementIsRestoredWithinTheValuesTheGameWritesAtBothBounds) {
    struct Case {
        const char* member;
        int element;
        const char* key;  // "free": the plain settings "free1" to "free10"
        int index;
        int hero;
        int low;
        int high;
    };
    const Case cases[] = {
        {"d_itemList", 0, "DB_ItemList", 1, 1, 0, 1},  // limited set A bought
        {"d_itemList", 1, "DB_ItemList", 2, 1, 0, 1},  // limited set B bought
        {"d_itemList", 11, "DB_ItemList", 12, 1, 0, INT_MAX},
        {"d_itemSlot", 0, "DB_ItemSlot", 1, 1, 0, 10},
        {"d_itemSlot", 2, "DB_ItemSlot", 5, 1, 0, 1},
        {"d_unitLv", 14, "DB_UnitLv", 15, 1, 0, 30},
        {"d_unitLife", 0, "DB_UnitLife", 1, 1, 0, 30},
        {"d_unitExp", 0, "DB_UnitExp", 1, 1, 0, INT_MAX},
        {"d_valtrixLv", 5, "DB_Lv", 6, 1, 0, 50},
        {"d_valtrixExp", 0, "DB_Exp", 1, 1, 0, INT_MAX},
        {"d_upgrade1", 0, "DB_Upgrade", 1, 1, 0, 30},
        {"d_upgrade6", 7, "DB_Upgrade", 8, 6, 0, 30},
        {"d_achvLv", 17, "ACHV_Lv", 18, 1, 0, INT_MAX},
        {"d_achvNum", 0, "ACHV_Num", 1, 1, 0, INT_MAX},
        {"d_profile", 8, "DB_Profile", 9, 1, 0, INT_MAX},
        {"d_rank", 4, "DB_Rank", 5, 1, 0, INT_MAX},
        {"d_rankTime", 7, "DB_RankTime", 8, 1, 0, INT_MAX},
        {"d_rankTimeMission", 0, "DB_TimeMission", 1, 1, 0, INT_MAX},
        {"d_Gamecenter", 3, "DB_GameCenter", 51, 1, 0, INT_MAX},
        {"d_EventItem", 1, "DB_EventItem2", 1, 1, 0, INT_MAX},
        {"d_EventNum", 0, "DB_Event2", 0, 1, 0, 1},        // the gift taken
        {"d_EventNum", 3, "DB_Event2", 3, 1, 0, 1},        // the second exchange made
        {"d_EventNum", 5, "DB_Event2", 5, 1, 0, INT_MAX},  // the second draw's count
        {"d_Coupon", 34, "DB_CP", 35, 1, 0, 1},
        {"d_Free", 0, "free", 1, 1, 0, 5},  // the share bonuses paid: the fifth stops them
        {"d_Free", 9, "free", 10, 1, 0, 1},
    };
    // Sends a list just long enough to reach the element: element 2 with value 7 gives [0, 0, 7].
    // The zeros before it are within range, so a clamp line in the log can only concern the
    // element under test. The wide parameter lets the caller pass INT_MAX + 1.
    const auto restoredAs = [&](const Case& c, long long value) {
        nlohmann::json list = nlohmann::json::array();
        for (int k = 0; k <= c.element; ++k)
            list.push_back(k == c.element ? nlohmann::json(value) : nlohmann::json(0));
        writeBackOnlineRecord(nlohmann::json{{c.member, list}}, save, settings);
        if (std::string(c.key) == "free") return settings.getInt("free" + std::to_string(c.index));
        return save.load(c.key, c.index, c.hero);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + "[" + std::to_string(c.element) + "]");
        gn::testing::LogCapture log;
        const auto logged = [&log](const std::string& fragment) {
            int count = 0;
            for (const std::string& line : log.lines()) count += line.find(fragment) != std::string::npos;
            return count;
        };
        EXPECT_EQ(restoredAs(c, c.low), c.low);
        EXPECT_EQ(restoredAs(c, c.high), c.high);
        // This check must come before the two out-of-range restores, because the capture keeps
        // collecting for the whole case and their lines would be counted here.
        EXPECT_EQ(logged("online restore"), 0) << "a value the game writes is kept silently";
        EXPECT_EQ(restoredAs(c, c.low - 1LL), c.low);
        EXPECT_EQ(restoredAs(c, c.high + 1LL), c.high);
        // One line is due for the value below the range and one for the value above it. The
        // element number in the text counts from 0, as in the list, not by the stored index.
        EXPECT_EQ(
            logged("online restore: " + std::string(c.member) + " element " + std::to_string(c.element)), 2);
    }
}

TEST_F(OnlineRecordTest, TheLevelSumsAreTakenAsTheRestoreWouldWriteWithoutOverflow) {
    EXPECT_EQ(recordLevelSum(nlohmann::json::object()), 0) << "a missing member counts 0";
    EXPECT_EQ(recordLevelSum(nlohmann::json::parse(R"({"d_valtrixLv": "6"})")), 0);
    EXPECT_EQ(recordLevelSum(nlohmann::json::parse(R"({"d_valtrixLv": [1, 2, 3]})")), 6);
    // The first six levels are cut to 50 each, giving 300, and the seventh element is ignored.
    // Added as received, the values would overflow an int, and the copy could win the comparison
    // with levels a restore would never write.
    EXPECT_EQ(
        recordLevelSum(nlohmann::json::parse(
            R"({"d_valtrixLv": [2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 9]})")),
        300)
        << "each level capped, the record's six only";
    // The hero number goes in the index argument, while the hero argument stays 1. The device's
    // own levels are summed without a cap, so six times INT_MAX is 12884901882, which needs a
    // 64-bit sum.
    for (int hero = 1; hero <= 6; ++hero) save.save("DB_Lv", INT_MAX, hero, 1);
    EXPECT_EQ(deviceLevelSum(save), 6LL * INT_MAX);
}

// A child process on a real store alternates the device's own progress and a restore, each
// one batch; the parent kills it while a restore is under way and finds one whole state.
TEST_F(OnlineRecordTest, AKillDuringTheRestoreLeavesTheDevicesProgressOrTheWholeCopy) {
    // The two states differ in every member and in the day, so any partly written restore matches
    // neither of them.
    const nlohmann::json device = uniformRecord(0, "2026-12-20 08:00:00");
    const nlohmann::json copy = uniformRecord(1, "2026-12-26 21:00:00");
    gn::testing::TempFolder folder;
    const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
    for (const int rounds : {1, 7, 31}) {
        SCOPED_TRACE(rounds);
        std::unique_ptr<gn::SqliteSettingsStore> opened;
        // The round count passed is odd: 1, 13 and 61 for the three values. Odd rounds write the
        // device's progress, so the last finished round is one of those and the next, an even one,
        // is a restore.
        const bool killed = gn::testing::killAfterRound(2 * rounds - 1, [&](int round) {
            // The store is opened inside the round, so the connection belongs to the child. An
            // SQLite connection must not be carried across a fork. It stays open for the later
            // rounds.
            if (!opened) opened = gn::SqliteSettingsStore::open(path);
            // Leaving with _exit skips the exit handlers and static destructors copied from the
            // parent test process. A child that ends this way was not killed, so the assertion
            // after the rounds fails.
            if (!opened) ::_exit(2);
            const SaveStore childSave(*opened);
            if (round % 2 == 0) {
                restoreOnlineCopy(copy, childSave, *opened);
                return;
            }
            // The device's own progress; after it, a restore is under way when the kill comes.
            if (!opened->writeBatch([&] {
                    writeBackOnlineRecord(device, childSave, *opened);
                    // The flag is written in the same batch as the record's members, so after the
                    // kill it tells which of the two states the store should hold.
                    opened->setBool("Login", false);
                }))
                ::_exit(3);
        });
        ASSERT_TRUE(killed) << "the child stopped on its own";

        // A new connection reads the file as the next start of the game would. SQLite rolls back a
        // transaction that the kill left uncommitted.
        auto reopened = gn::SqliteSettingsStore::open(path);
        ASSERT_NE(reopened, nullptr);
        const nlohmann::json found = buildOnlineRecord(SaveStore(*reopened), *reopened);
        const bool restored = reopened->getBool("Login");
        EXPECT_EQ(found, restored ? copy : device) << "a mix of the two";
    }
}

// ---- the restore in the lobby

class OnlineRestoreTest : public OnlineTest {
protected:
    // The login reply, after which the lobby reached is the new one (or the same).
    HelloWorld* loginReply(HelloWorld* scene, const nlohmann::json& reply) {
        // The reply is completed with a session and handed straight to the lobby's login handler.
        // The batch count is taken just before and after, so writes made while the lobby was built
        // do not count. The frames that follow let a change of screen take effect before the
        // running lobby is returned.
        nlohmann::json body = reply;
        body["objectId"] = "Uid5";
        body["sessionToken"] = "r:tok5";
        const int batches = store->batchCount();
        deliver(scene, "LoginData", 200, body.dump());
        batchesOfReply = store->batchCount() - batches;
        engine.stepFrames(3);
        return lobby();
    }

    int batchesOfReply = 0;
};

TEST_F(OnlineRestoreTest, AnEqualOrGreaterCloudSumRestoresTheCopyAndBuildsTheLobbyAnew) {
    save("DB_Lv", 3, 1);
    save("DB_CASH", 500);
    // The reference keeps the old lobby alive to the end of the test. Without it, the new lobby
    // could be given the same address, and the comparison of the two pointers would mean nothing.
    gn::RefPtr<HelloWorld> before(freshLobby());
    nlohmann::json copy = uniformRecord(0, "2026-12-25 10:00:00");
    // Levels 2 and 1 add up to 3, the same as the device's single hero at 3, so this checks the
    // boundary: on equal sums the cloud copy wins.
    copy["d_valtrixLv"] = {2, 1, 0, 0, 0, 0};  // a tie
    copy["d_cash"] = 42;
    HelloWorld* after = loginReply(before.get(), copy);
    EXPECT_EQ(load("DB_CASH"), 42);
    EXPECT_EQ(load("DB_Lv", 2), 1);
    EXPECT_EQ(gn::settings().getString("skcmqw12"), "2026-12-25 10:00:00");
    EXPECT_TRUE(gn::settings().getBool("Login"));
    EXPECT_TRUE(engine.logged("END"));
    EXPECT_EQ(batchesOfReply, 1) << "one batch";
    EXPECT_NE(after, before.get()) << "the lobby is built anew";
    EXPECT_NE(after, nullptr);
    EXPECT_EQ(gn::settings().getString("ObjectId"), "Uid5");
    // The session token goes to the protected store, while the object id stays in the plain
    // settings.
    EXPECT_EQ(gn::protectedStore().get("Session"), "r:tok5");
}

TEST_F(OnlineRestoreTest, AGreaterDeviceSumKeepsTheProgressStaysInactiveAndBuildsTheLobbyAnew) {
    save("DB_Lv", 3, 1);
    save("DB_CASH", 500);
    gn::RefPtr<HelloWorld> before(freshLobby());
    nlohmann::json copy = uniformRecord(0, "2026-12-25 10:00:00");
    // The copy's sum is 2 against the device's 3, so none of it may be written. The zeros in the
    // copy would otherwise show as a cash of 0 in place of 500.
    copy["d_valtrixLv"] = {2, 0, 0, 0, 0, 0};
    HelloWorld* after = loginReply(before.get(), copy);
    EXPECT_EQ(load("DB_CASH"), 500);
    EXPECT_FALSE(gn::settings().getBool("Login"));
    EXPECT_FALSE(engine.logged("END"));
    EXPECT_NE(after, before.get());
    EXPECT_EQ(gn::settings().getString("ObjectId"), "Uid5") << "the session is kept in every case";
}

TEST_F(OnlineRestoreTest, ALoginOfAnActiveAccountOnlyRefreshesTheSession) {
    // Set before the lobby is built and the reply arrives, since this flag is what makes the reply
    // count as a mere refresh.
    gn::settings().setBool("Login", true);
    save("DB_CASH", 500);
    gn::RefPtr<HelloWorld> before(freshLobby());
    // Six levels of 9 add up to 54 against a device sum of 0, so the comparison alone would
    // restore this copy and set the cash to 9. Only the active account prevents it.
    nlohmann::json copy = uniformRecord(9, "2026-12-25 10:00:00");
    HelloWorld* after = loginReply(before.get(), copy);
    EXPECT_EQ(load("DB_CASH"), 500);
    EXPECT_EQ(after, before.get()) << "no change of screen";
    EXPECT_EQ(gn::settings().getString("ObjectId"), "Uid5");
    EXPECT_EQ(gn::protectedStore().get("Session"), "r:tok5");
}

// The request holds its lobby: a login reply that comes after the player has left for another
// screen still reaches that lobby, which restores and switches to a new lobby.
TEST_F(OnlineRestoreTest, ALoginReplyAfterTheLobbyHasLeftStillRestoresAndReturnsToTheLobby) {
    // A plain pointer on purpose: the test takes no reference of its own, so after the screen
    // change the lobby lives on only through the pending request.
    HelloWorld* scene = freshLobby();
    scene->setLoginData();
    scene->menuCallback(HelloWorld::tagRecords);
    engine.stepFrames(3);
    ASSERT_EQ(lobby(), nullptr) << "the records screen runs";
    nlohmann::json copy = uniformRecord(0, "2026-12-25 10:00:00");
    // A sum of 3 beats the empty device's 0, so the late reply takes the restoring path and not
    // the one that keeps the device's progress.
    copy["d_valtrixLv"] = {3, 0, 0, 0, 0, 0};
    copy["d_cash"] = 64;
    copy["objectId"] = "Uid6";
    copy["sessionToken"] = "r:tok6";
    // The reply answers the request sent before the screen change, so it travels through that
    // request's own callback, unlike the replies the other tests deliver directly to a lobby.
    answerLast(200, copy.dump());
    engine.stepFrames(3);
    EXPECT_EQ(load("DB_CASH"), 64);
    EXPECT_TRUE(gn::settings().getBool("Login"));
    EXPECT_NE(lobby(), nullptr) << "a new lobby";
}

}  // namespace
}  // namespace gravenook::test
