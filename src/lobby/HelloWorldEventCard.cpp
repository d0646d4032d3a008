// The event card: seven stamps of a time-limited event, paid for with the essences picked up in
// battles, opened from the gift button. The build lays the entries out from their table, starts
// the event over once when the store holds an older event generation, and sets the stamps,
// buttons, count lines, pulsing boxes and the gift button's badge from the store; the presses
// are eventCallback's (rewards/StampEvent.cpp).
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/rewards/EventEntries.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/TextTable.h"

#include <cstddef>
#include <string>

namespace gravenook {
namespace {

// The card's children share this z, so the order in which they are added decides what lies on top:
// the frame goes first, and each stamp goes in before the buttons.
constexpr int kCardZ = 4;
constexpr ImageRow kFrame{frame("Main_GiftPopup.png"), {569, 316}, kCardZ, kCentreAnchor, 1.25f};
constexpr LabelRow kTitle = lobbyCaption(20, {47, 544}, kCardZ, textSlot("Menu", 42));
constexpr ButtonRow kClose = closeButton({1107, 573}, kCardZ, HelloWorld::tagClose);
// The position is left out because each entry supplies its own; the stamp stays hidden until the
// stored flag of its entry is above zero.
constexpr ImageRow kStamp{.art = frame("Main_AttendanceCheck.png"), .z = kCardZ, .hidden = true};
constexpr float kCountSize = 18;
constexpr std::array<gn::Vec2, 4> kCountPositions{{{232, 302}, {771, 302}, {232, 180}, {771, 180}}};
// Indexed by essence kind, in step with gp_eventItemBox; a kind added without a position here
// would put its box at {0, 0}.
constexpr std::array<gn::Vec2, kEssenceKinds> kBoxPositions{{{482, 209}, {1021, 209}}};
constexpr float kBoxScale = 0.6f;
// One pulse goes from 0.6 to 0.75 and back in 0.3 s each way, so it repeats every 0.6 s.
constexpr float kBoxPulseScale = 0.75f;
constexpr float kBoxPulseSeconds = 0.3f;
constexpr ImageRow kBox{.art = file("Event_Itembox00.png"), .z = kCardZ, .scale = kBoxScale, .hidden = true};
constexpr LabelRow kPeriod{Font::Text, 24, {581, 545}, kCentreAnchor, kCardZ};

// One flag per entry picks the source, so its normal and pressed images must both be files or both
// be frames.
Art entryArt(const EventEntry& entry, std::string_view image) {
    return entry.imageFile ? file(image) : frame(image);
}

}  // namespace

// Needs initNotices to have run, since gp_eventNotice is used without a null check, and the texts
// and font index to be loaded.
void HelloWorld::initEventCard() {
    gp_eventPopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    gp_eventPopup->setPosition({0, 0});
    addChild(gp_eventPopup.get(), kCardZ);
    gp_eventPopup->setVisible(false);
    gn::Node* card = gp_eventPopup.get();
    const RowContext rows = popupRows(*this);

    (void)addImage(card, kFrame);
    (void)addLabel(card, kTitle, rows);

    const auto addDescription = [&](const EventEntry& entry) {
        (void)addLabel(card, lobbyCaption(entry.descriptionSize, entry.descriptionPosition, kCardZ),
                       gs_text[entry.descriptionSlot], gi_fontIndex);
    };
    for (const EventEntry& entry : kEventEntryTable) {
        // A negative slot marks an entry without a name; it gets no description in this loop
        // either.
        if (entry.nameSlot < 0) continue;
        const LabelRow name{Font::Text,    kEntryTextSize, entry.namePosition,
                            kCentreAnchor, kCardZ,         kBlackOutline};
        addLabel(card, name, gs_text[entry.nameSlot], gi_fontIndex)->setTextColor(entry.nameColour);
        addDescription(entry);
    }
    // The last entry's description is added on its own, so its nameSlot has to stay negative or
    // the text would be drawn twice.
    addDescription(eventEntry(kEventEntries));

    for (std::size_t i = 0; i < kEventEntryTable.size(); ++i) {
        ImageRow stamp = kStamp;
        stamp.position = kEventEntryTable[i].stamp;
        gp_eventStamp[i] = gn::RefPtr<gn::Sprite>(addImage(card, stamp));
    }
    for (std::size_t i = 0; i < kEventEntryTable.size(); ++i) {
        const EventEntry& entry = kEventEntryTable[i];
        // Tags count from 1 as eventEntry does, while the arrays count from 0: index 0 carries tag
        // 1.
        const ButtonRow button{.tag = static_cast<int>(i) + 1,
                               .normal = entryArt(entry, entry.normalImage),
                               .pressed = entryArt(entry, entry.pressedImage),
                               .z = kCardZ};
        gp_eventButton[i] =
            gn::RefPtr<gn::Menu>(addButton(card, button, [this](int tag) { eventCallback(tag); }));
    }

    // An older event generation starts the event over, once and whole.
    if (LoadData("DB_Event", 0) < kEventGeneration) {
        // The generation and the cleared values belong in one batch: a new generation stored
        // beside old flags would make the next build skip the reset. This also has to come before
        // the flags and counts are read below.
        writeInOneBatch(gn::settings(), "HelloWorld", [this] {
            SaveData("DB_Event", kEventGeneration, 0);
            for (int flag = 0; flag < kEventFlags; ++flag) SaveData("DB_Event2", 0, flag);
            for (int kind = 0; kind < kEssenceKinds; ++kind) SaveData("DB_EventItem2", 0, kind);
        });
    }
    // Stops before kEventEntries, which is left to refreshFinalEntry. Entry k uses flag, stamp and
    // button k - 1, so k = 1 reads flag 0.
    for (int k = 1; k < kEventEntries; ++k) {
        if (LoadData("DB_Event2", k - 1) <= 0) continue;
        gp_eventStamp[static_cast<std::size_t>(k - 1)]->setVisible(true);
        // A Draw entry keeps its button beside the stamp; other kinds lose theirs once stamped.
        if (eventEntry(k).kind != EventEntryKind::Draw)
            gp_eventButton[static_cast<std::size_t>(k - 1)]->setVisible(false);
    }
    refreshFinalEntry();
    // The button rows carry no position, so each menu is placed and scaled here, hidden ones
    // included.
    for (std::size_t i = 0; i < kEventEntryTable.size(); ++i) {
        gp_eventButton[i]->setPosition(kEventEntryTable[i].button);
        gp_eventButton[i]->setScale(kEventEntryTable[i].menuScale);
    }

    for (std::size_t kind = 0; kind < gp_eventItemBox.size(); ++kind) {
        ImageRow row = kBox;
        row.position = kBoxPositions[kind];
        gn::Sprite* box = addImage(card, row);
        // The pulse starts once, while the box is hidden, so showing the box later needs no new
        // action.
        box->runAction(gn::RepeatForever::create(
            gn::Sequence::create(gn::ScaleTo::create(kBoxPulseSeconds, kBoxScale),
                                 gn::ScaleTo::create(kBoxPulseSeconds, kBoxPulseScale))));
        gp_eventItemBox[kind] = gn::RefPtr<gn::Sprite>(box);
    }

    (void)addButton(card, kClose, rows.pressed);

    // The labels start empty and must exist before writeEssenceCounts runs. Their number may not
    // exceed the four entries of kCountPositions.
    for (std::size_t i = 0; i < gp_eventCount.size(); ++i) {
        gn::Label* count = addLabel(card, lobbyNumber(kCountSize, kCountPositions[i], kLeftAnchor, kCardZ),
                                    {}, gi_fontIndex);
        gp_eventCount[i] = gn::RefPtr<gn::Label>(count);
    }
    refreshEventBoxes();
    for (int kind = 0; kind < kEssenceKinds; ++kind) writeEssenceCounts(kind);
    // The build only ever shows the badge: the main screen built it hidden.
    if (eventNoticeWanted()) gp_eventNotice->setVisible(true);

    // Added without text; the member keeps the label so that the period can be written later.
    gp_eventPeriod = gn::RefPtr<gn::Label>(addLabel(card, kPeriod, {}, gi_fontIndex));
}

}  // namespace gravenook
