// The event card: seven stamps of a time-limited event, paid for with the essences picked up in
// battles, opened from the gift button. The build lays the entries out from their table, starts
// the event over once when the store holds an older event generation, and sets the stamps,
// buttons, count lines, pulsing boxes and the gift button's badge from the store; the presses
// are eventCallback's (rewards/StampEvent.cpp).
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/rewards/EventEntries.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <cstddef>
#include <string>

namespace gravenook {
namespace {

constexpr int kCardZ = 4;
constexpr gn::Vec2 kFramePosition{569, 316};
constexpr float kFrameScale = 1.25f;
constexpr gn::Vec2 kTitlePosition{47, 544};
constexpr float kTitleSize = 20;
constexpr gn::Color4B kBlack{0, 0, 0, 255};
constexpr gn::Vec2 kClosePosition{1107, 573};
constexpr float kCountSize = 18;
constexpr std::array<gn::Vec2, 4> kCountPositions{{{232, 302}, {771, 302}, {232, 180}, {771, 180}}};
constexpr std::array<gn::Vec2, kEssenceKinds> kBoxPositions{{{482, 209}, {1021, 209}}};
constexpr float kBoxScale = 0.6f;
constexpr float kBoxPulseScale = 0.75f;
constexpr float kBoxPulseSeconds = 0.3f;
constexpr gn::Vec2 kPeriodPosition{581, 545};
constexpr float kPeriodSize = 24;

gn::Sprite* entryImage(const EventEntry& entry, std::string_view image) {
    return entry.imageFile ? fileOrEmpty(std::string(image)) : frameOrEmpty(std::string(image));
}

}  // namespace

void HelloWorld::initEventCard() {
    gp_eventPopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    gp_eventPopup->setPosition({0, 0});
    addChild(gp_eventPopup.get(), kCardZ);
    gp_eventPopup->setVisible(false);
    gn::Node* card = gp_eventPopup.get();
    const std::string font(fontList[gi_fontIndex]);

    gn::Sprite* frame = attach(card, frameOrEmpty("Main_GiftPopup.png"), kCardZ);
    frame->setPosition(kFramePosition);
    frame->setScale(kFrameScale);
    attach(card, captionLabel(gs_text[textSlot("Menu", 42)], font, kTitleSize), kCardZ)
        ->setPosition(kTitlePosition);

    for (const EventEntry& entry : kEventEntryTable) {
        if (entry.nameSlot < 0) continue;
        gn::Label* name = plainLabel(gs_text[entry.nameSlot], font, kEntryTextSize);
        name->setTextColor(entry.nameColour);
        name->enableOutline(kBlack, 1);
        name->setPosition(entry.namePosition);
        attach(card, name, kCardZ);
        attach(card, captionLabel(gs_text[entry.descriptionSlot], font, entry.descriptionSize), kCardZ)
            ->setPosition(entry.descriptionPosition);
    }
    const EventEntry& final = eventEntry(kEventEntries);
    attach(card, captionLabel(gs_text[final.descriptionSlot], font, final.descriptionSize), kCardZ)
        ->setPosition(final.descriptionPosition);

    for (std::size_t i = 0; i < kEventEntryTable.size(); ++i) {
        gn::Sprite* stamp = attach(card, frameOrEmpty("Main_AttendanceCheck.png"), kCardZ);
        stamp->setPosition(kEventEntryTable[i].stamp);
        stamp->setVisible(false);
        gp_eventStamp[i] = gn::RefPtr<gn::Sprite>(stamp);
    }
    for (std::size_t i = 0; i < kEventEntryTable.size(); ++i) {
        const EventEntry& entry = kEventEntryTable[i];
        gn::Menu* menu =
            buttonMenu(entryImage(entry, entry.normalImage), entryImage(entry, entry.pressedImage),
                       static_cast<int>(i) + 1, [this](int tag) { eventCallback(tag); }, {0, 0});
        gp_eventButton[i] = gn::RefPtr<gn::Menu>(attach(card, menu, kCardZ));
    }

    // An older event generation starts the event over, once and whole.
    if (LoadData("DB_Event", 0) < kEventGeneration) {
        writeInOneBatch(gn::settings(), "HelloWorld", [this] {
            SaveData("DB_Event", kEventGeneration, 0);
            for (int flag = 0; flag < kEventFlags; ++flag) SaveData("DB_Event2", 0, flag);
            for (int kind = 0; kind < kEssenceKinds; ++kind) SaveData("DB_EventItem2", 0, kind);
        });
    }
    for (int k = 1; k < kEventEntries; ++k) {
        if (LoadData("DB_Event2", k - 1) <= 0) continue;
        gp_eventStamp[static_cast<std::size_t>(k - 1)]->setVisible(true);
        if (eventEntry(k).kind != EventEntryKind::Draw)
            gp_eventButton[static_cast<std::size_t>(k - 1)]->setVisible(false);
    }
    refreshFinalEntry();
    for (std::size_t i = 0; i < kEventEntryTable.size(); ++i) {
        gp_eventButton[i]->setPosition(kEventEntryTable[i].button);
        gp_eventButton[i]->setScale(kEventEntryTable[i].menuScale);
    }

    for (std::size_t kind = 0; kind < gp_eventItemBox.size(); ++kind) {
        gn::Sprite* box = attach(card, fileOrEmpty("Event_Itembox00.png"), kCardZ);
        box->setPosition(kBoxPositions[kind]);
        box->setScale(kBoxScale);
        box->runAction(gn::RepeatForever::create(
            gn::Sequence::create(gn::ScaleTo::create(kBoxPulseSeconds, kBoxScale),
                                 gn::ScaleTo::create(kBoxPulseSeconds, kBoxPulseScale))));
        box->setVisible(false);
        gp_eventItemBox[kind] = gn::RefPtr<gn::Sprite>(box);
    }

    attach(card,
           buttonMenu(
               frameOrEmpty("CashShop_Close_Out.png"), frameOrEmpty("CashShop_Close_In.png"), tagClose,
               [this](int tag) { menuCallback(tag); }, kClosePosition),
           kCardZ);

    for (std::size_t i = 0; i < gp_eventCount.size(); ++i) {
        gn::Label* count = numberLabel({}, kCountSize);
        count->setAnchorPoint({0, 0.5f});
        count->setPosition(kCountPositions[i]);
        gp_eventCount[i] = gn::RefPtr<gn::Label>(attach(card, count, kCardZ));
    }
    refreshEventBoxes();
    for (int kind = 0; kind < kEssenceKinds; ++kind) writeEssenceCounts(kind);
    // The build only ever shows the badge: the main screen built it hidden.
    if (eventNoticeWanted()) gp_eventNotice->setVisible(true);

    gn::Label* period = plainLabel({}, font, kPeriodSize);
    period->setPosition(kPeriodPosition);
    gp_eventPeriod = gn::RefPtr<gn::Label>(attach(card, period, kCardZ));
}

}  // namespace gravenook
