// The stamp event: the event card's seven entries paid from their table. The gift once, the pack
// through its purchase, two exchanges of 500 essences once each, two lucky draws of 4 essences as
// often as the essences last, and a final reward once the gift, both exchanges and both draws
// are done. Every store change of a press is written at once, in one batch with what it pays;
// its rewards then follow on the panel.
#include "data/EventPeriod.h"
#include "lobby/HelloWorld.h"
#include "lobby/rewards/EventEntries.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Device.h"
#include "shell/RewardDraw.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"

#include <cstddef>
#include <functional>
#include <string>

namespace gravenook {
namespace {

constexpr float kStampDelaySeconds = 2.0f;
constexpr float kPurchaseDelaySeconds = 0.5f;
constexpr float kPurchaseEndSeconds = 2.0f;
// Stamp numbers from here up address gp_dayMissionStamp: 101 is its element 0, 103 its element 2.
// The range must stay above the card's own entry numbers, since eventStampCallback tells the two
// groups apart by number alone.
constexpr int kFirstDayMissionStamp = 101;
constexpr int kHoursInDay = 24;
// An index is the entry number less one, so the list leaves out 1, the pack, and 6, the final
// entry's own flag: the final reward does not depend on a purchase.
constexpr std::array kFinalNeeds{0, 2, 3, 4, 5};  // "DB_Event2" indexes that must be above 0

void playEffect(const char* file) {
    gn::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// Entries count from 1, the arrays from 0. The caller checks the range first, because entry 0
// would wrap to a huge index.
template <typename Array>
auto* entryNode(Array& nodes, int entry) {
    return nodes[static_cast<std::size_t>(entry - 1)].get();
}

}  // namespace

// The held amount comes from the store, so a press calls this after its spend; called earlier, the
// lines would keep the old count.
void HelloWorld::writeEssenceCounts(int kind) {
    const int held = LoadData("DB_EventItem2", kind);
    for (std::size_t i = 0; i < kEventCountLines.size(); ++i) {
        const EventCountLine& line = kEventCountLines[i];
        if (line.essence == kind && gp_eventCount[i])
            gp_eventCount[i]->setString(safeFormat(line.format, {line.cost, held}));
    }
}

bool HelloWorld::eventNoticeWanted() {
    return LoadData("DB_Event2", 0) < 1 || LoadData("DB_EventItem2", 0) >= kDrawCost ||
           LoadData("DB_EventItem2", 1) >= kDrawCost;
}

void HelloWorld::refreshEventNotice() {
    if (gp_eventNotice) gp_eventNotice->setVisible(eventNoticeWanted());
}

// Each box compares its essence with the draw cost alone: 4 held shows it and 3 hides it, whatever
// an exchange costs.
void HelloWorld::refreshEventBoxes() {
    for (int kind = 0; kind < kEssenceKinds; ++kind) {
        if (gn::Sprite* box = gp_eventItemBox[static_cast<std::size_t>(kind)].get())
            box->setVisible(LoadData("DB_EventItem2", kind) >= kDrawCost);
    }
}

// A stored final flag wins and shows the stamp in place of the button. Otherwise the button
// appears only while all the needed flags are above 0, so one missing exchange keeps it hidden.
void HelloWorld::refreshFinalEntry() {
    gn::Sprite* stamp = entryNode(gp_eventStamp, kEventEntries);
    gn::Menu* button = entryNode(gp_eventButton, kEventEntries);
    if (!stamp || !button) return;
    if (LoadData("DB_Event2", kEventEntries - 1) > 0) {
        stamp->setVisible(true);
        button->setVisible(false);
        return;
    }
    bool ready = true;
    for (const int flag : kFinalNeeds) ready = ready && LoadData("DB_Event2", flag) > 0;
    button->setVisible(ready);
}

// A number outside both ranges returns before the sound. A valid number whose sprite is missing
// still plays it.
void HelloWorld::eventStampCallback(int stamp) {
    gn::Sprite* shown = nullptr;
    if (stamp >= 1 && stamp <= kEventEntries) {
        shown = entryNode(gp_eventStamp, stamp);
    } else if (stamp >= kFirstDayMissionStamp &&
               stamp < kFirstDayMissionStamp + static_cast<int>(gp_dayMissionStamp.size())) {
        shown = gp_dayMissionStamp[static_cast<std::size_t>(stamp - kFirstDayMissionStamp)].get();
    } else {
        return;
    }
    playEffect("IE10.wav");
    if (shown) shown->setVisible(true);
}

void HelloWorld::eventCallback(int entry) {
    gn::engineLog("eventCallback = %d", entry);
    if (entry < 1 || entry > kEventEntries) return;
    const EventEntry& row = eventEntry(entry);
    const int flag = entry - 1;
    gn::Sprite* stamp = entryNode(gp_eventStamp, entry);
    gn::Menu* button = entryNode(gp_eventButton, entry);
    // The inner callback runs 2 s later, after this call has returned, so it copies the entry
    // number instead of referring to a local.
    const auto stampLater = [this, entry] {
        runAction(gn::Sequence::create(gn::DelayTime::create(kStampDelaySeconds),
                                       gn::CallFunc::create([this, entry] { eventStampCallback(entry); })));
    };
    // What a press spends is stored in one batch with the whole chain it pays.
    const auto chain = [this, &row](const std::function<void()>& spend) {
        runRewardChain({row.grants.data(), row.grantCount}, spend);
    };
    const auto affordable = [this, &row] { return LoadData("DB_EventItem2", row.essence) >= row.cost; };
    // The subtraction checks nothing, so a branch must pass affordable() first; 3 held against a
    // cost of 4 would store -1.
    const auto spendEssences = [this, &row] {
        SaveData("DB_EventItem2", LoadData("DB_EventItem2", row.essence) - row.cost, row.essence);
    };
    const auto setFlag = [this, flag] { SaveData("DB_Event2", 1, flag); };

    switch (row.kind) {
        case EventEntryKind::Gift:
            if (LoadData("DB_Event2", flag) < 1) {
                playEffect("IE14.wav");
                if (button) button->setVisible(false);
                chain(setFlag);
                stampLater();
            }
            refreshEventNotice();
            break;
        case EventEntryKind::Pack:
            // Nothing is granted here. CashBuy runs at 0.5 s and CashBuyEnd at 0.5 + 2.0 = 2.5 s,
            // and touch stays off until CashBuyEnd turns it on again, so this sequence must reach
            // its last step.
            runAction(gn::Sequence::create(
                gn::DelayTime::create(kPurchaseDelaySeconds), gn::CallFunc::create([this] { CashBuy(); }),
                gn::DelayTime::create(kPurchaseEndSeconds), gn::CallFunc::create([this] { CashBuyEnd(); })));
            setTouchEnabled(false);
            break;
        case EventEntryKind::Exchange:
            if (!affordable()) {
                playEffect("IE15.wav");
                break;
            }
            playEffect("IE14.wav");
            chain([&] {
                spendEssences();
                setFlag();
            });
            writeEssenceCounts(row.essence);
            if (stamp) stamp->setVisible(true);
            if (button) button->setVisible(false);
            if (row.stampLater) stampLater();
            refreshEventNotice();
            refreshEventBoxes();
            break;
        case EventEntryKind::Draw: {
            if (!affordable()) break;
            playEffect("IE14.wav");
            // For a draw the flag is a counter: 0, 1, 2 and so on, and any value above 0 satisfies
            // the final entry. It is read before the spend, so the old value can tell the first
            // draw from later ones.
            const int draws = LoadData("DB_Event2", flag);
            const auto spendDraw = [&] {
                spendEssences();
                SaveData("DB_Event2", saturatingAdd(draws, 1), flag);
            };
            // The tier is drawn once, before the batch, so the reward stored and the one shown on
            // the panel are the same.
            const LuckyDrawTier& tier = luckyDrawTier(rewardDraw());
            if (row.essence == 0) {
                runRewardChain({tier.tickets}, spendDraw);
            } else {
                // Souls straight into the purse: no counters, no game services.
                grants().inOneBatch([&] {
                    spendDraw();
                    grants().addSouls(tier.souls, SoulCounting::PurseOnly);
                });
                playEffect("IE14.wav");
                showSingleReward(gp_rewardSoul.get(), tier.souls);
            }
            writeEssenceCounts(row.essence);
            if (stamp) stamp->setVisible(true);
            // Only the first draw, with the old count at 0, schedules the delayed stamp call. The
            // stamp is visible by then, so what that call adds is its sound.
            if (draws == 0) stampLater();
            refreshEventNotice();
            refreshEventBoxes();
            break;
        }
        case EventEntryKind::Final: {
            // The press checks the store itself rather than relying on the button's visibility:
            // its own flag must still be 0 and the needed ones above 0.
            bool ready = LoadData("DB_Event2", flag) < 1;
            for (const int need : kFinalNeeds) ready = ready && LoadData("DB_Event2", need) > 0;
            if (!ready) break;
            playEffect("IE14.wav");
            chain(setFlag);
            if (stamp) stamp->setVisible(true);
            if (button) button->setVisible(false);
            stampLater();
            break;
        }
    }
    // Runs after every kind of press, since a gift, exchange or draw may have supplied the last
    // flag the final button waits for.
    refreshFinalEntry();
}

void HelloWorld::writeEventPeriod() {
    const gn::LocalTime now = gn::device().localTime();
    gn::engineLog("date->%d", now.day);
    gn::engineLog("hour->%d", now.hour);
    if (!gp_eventPeriod) return;
    if (inEventPeriod(now)) {
        gn::engineLog("EVENT");
        // Hours are whole and ignore the minutes: 21:40 gives 24 - 21 = 3, and midnight gives 24.
        gp_eventPeriod->setString(
            safeFormat(gs_text[textSlot("EventUi", 1)], {eventDaysLeft(now), kHoursInDay - now.hour}));
    } else {
        gp_eventPeriod->setString(gs_text[textSlot("EventUi", 2)]);
    }
}

}  // namespace gravenook
