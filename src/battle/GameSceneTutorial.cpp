// The tutorial's overlay: the darkened backgrounds, the text panels with their labels, the
// finger and the three closing messages. Only the first panel and the finger show at first;
// the player's steps show the next ones.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "platform/actions/Actions.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/ScreenRows.h"
#include "shell/SettingsKeys.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gravenook {
namespace {

// Transparent differs from Hidden: the node stays visible at opacity 0, so a later fade-in can
// bring it up, while a hidden node waits for setVisible.
enum class Start { Shown, Hidden, Transparent };

// A panel, named after its image so the steps find it, and the texts on it.
struct Panel {
    ImageRow image;
    std::array<LabelRow, 2> texts;  // a text without a slot is none
};

constexpr gn::Vec2 kScreenCentre = gn::DesignSurface::kDesignCentre;
constexpr float kBackdropScale = 4;
constexpr float kBigTextSize = 65;
constexpr float kTextSize = 30;

// Hidden panels keep opacity 255 and only lose visibility, so showing a page needs no fade. The
// name is what tutorialNode and showTutorialPage compare with the page table, so an image renamed
// here must be renamed there too.
constexpr ImageRow panel(std::string_view image, gn::Vec2 position, float scale, Start start) {
    return {.art = frame(image),
            .position = position,
            .z = depth::kOverlays,
            .scale = scale,
            .opacity = static_cast<std::uint8_t>(start == Start::Transparent ? 0 : 255),
            .hidden = start == Start::Hidden,
            .named = true};
}

// A panel's heading and its lines of text, in the language's font with the black shadow; their
// places are in the panel's own coordinates.
constexpr LabelRow big(int slot, gn::Vec2 position) {
    return {.size = kBigTextSize,
            .position = position,
            .z = depth::kTutorialTexts,
            .edge = kShadow,
            .slot = slot};
}
// The closing messages pass their own z because they hang on the battle layer, not on a panel.
constexpr LabelRow line(int slot, gn::Vec2 position, int z = depth::kTutorialTexts) {
    return {.size = kTextSize, .position = position, .z = z, .edge = kShadow, .slot = slot};
}

constexpr std::array kTutorialImages{
    Panel{panel("Tutorial_Background06.png", {569, 360}, 1, Start::Transparent), {}},
    Panel{panel("Tutorial_Background01.png", kScreenCentre, kBackdropScale, Start::Shown), {}},
    Panel{panel("Tutorial_Background02.png", kScreenCentre, kBackdropScale, Start::Hidden), {}},
    Panel{panel("Tutorial_Background03.png", kScreenCentre, kBackdropScale, Start::Hidden), {}},
    Panel{panel("Tutorial_Background04.png", kScreenCentre, kBackdropScale, Start::Hidden), {}},
    Panel{panel("Tutorial_Background05.png", kScreenCentre, kBackdropScale, Start::Hidden), {}},
    Panel{panel("Tutorial_Text01.png", {714, 415}, 1, Start::Shown), {line(21, {140, 100})}},
    Panel{panel("Tutorial_Text02.png", {655, 436}, 1, Start::Hidden),
          {big(22, {200, 160}), line(23, {140, 100})}},
    Panel{panel("Tutorial_Finger.png", {992, 136}, 1, Start::Shown), {}},
    Panel{panel("Tutorial_Text03.png", {817, 209}, 1, Start::Hidden),
          {big(24, {200, 220}), line(25, {200, 160})}},
    Panel{panel("Tutorial_Text04.png", {399, 209}, 1, Start::Hidden),
          {big(26, {200, 220}), line(27, {200, 160})}},
    Panel{panel("Tutorial_Text05.png", {485, 218}, 1, Start::Hidden), {line(28, {200, 160})}},
    Panel{panel("Tutorial_Text06.png", {693, 220}, 1, Start::Hidden), {line(29, {200, 160})}},
};
// Each step's page, by image name: step 1's second caption shows while a finger is down.
constexpr std::array<std::array<std::string_view, 4>, 6> kTutorialPages{{
    {},
    {"Tutorial_Background01.png", "Tutorial_Text01.png", "Tutorial_Text02.png", "Tutorial_Finger.png"},
    {"Tutorial_Background02.png", "Tutorial_Text03.png"},
    {"Tutorial_Background03.png", "Tutorial_Text04.png"},
    {"Tutorial_Background04.png", "Tutorial_Text05.png"},
    {"Tutorial_Background05.png", "Tutorial_Text06.png"},
}};

// How the closing picture and its three captions come in, in seconds; the picture's last step
// is the quit.
constexpr float kClosingDelay = 1.5f;
constexpr float kClosingFade = 0.3f;
// Counted from the end of the fade-in: the quit comes 1.5 + 0.3 + 6.5 = 8.3 s after endTutorial.
constexpr float kClosingHold = 6.5f;
constexpr float kFirstCaptionHold = 3;
constexpr float kFirstCaptionFade = 0.2f;
// Added to kClosingDelay, the second caption starts at 5.0 s, just when the first has gone (1.5 +
// 0.3 + 3 + 0.2). The two share one position, so a change to the first one's times must be matched
// here.
constexpr float kSecondCaptionDelay = 3.5f;
constexpr float kReplayFade = 1;
// Longer than kReplayFade, so the page has been gone for a second when the battle quits.
constexpr float kReplayQuit = 2;
// Must equal the number of rows in kTutorialClosing, since endTutorial counts back this far from
// the end of gp_tutorial.
constexpr std::size_t kClosingCaptions = 3;

// The closing messages, on the battle layer itself, transparent until they fade in.
constexpr std::array kTutorialClosing{line(30, {569, 310}, depth::kPanels),
                                      line(31, {569, 310}, depth::kPanels),
                                      line(32, {569, 220}, depth::kPanels)};

}  // namespace

// Fills gp_tutorial in a fixed order: each panel followed by its labels, then the closing
// messages. Those must stay last, as endTutorial finds them by position. A panel's labels are its
// children and so appear and disappear with it.
void GameScene::buildTutorialOverlay() {
    const RowContext texts{.fontIndex = gi_fontIndex, .texts = gs_text};
    for (const Panel& row : kTutorialImages) {
        gn::Sprite* image = addImage(this, row.image);
        gp_tutorial.emplace_back(image);
        for (const LabelRow& text : row.texts) {
            if (text.slot < 0) continue;
            gp_tutorial.emplace_back(addLabel(image, text, texts));
        }
    }
    for (const LabelRow& text : kTutorialClosing) {
        gn::Label* label = addLabel(this, text, texts);
        label->setOpacity(0);
        gp_tutorial.emplace_back(label);
    }
}

// Hides the page of the step before and shows this one: step 3 hides Background02 and Text03, then
// shows Background03 and Text04. Step 1 needs no call, since the overlay is built showing it, and
// a step past the table changes nothing. Only the page directly before is hidden, so steps must
// advance one at a time or an older page stays up.
void GameScene::showTutorialPage(int step) {
    if (step < 2 || step >= static_cast<int>(kTutorialPages.size())) return;
    const auto& hidden = kTutorialPages[static_cast<std::size_t>(step - 1)];
    const auto& shown = kTutorialPages[static_cast<std::size_t>(step)];
    for (const auto& node : gp_tutorial) {
        const std::string& name = node->getName();
        // Page rows with fewer than four images are padded with empty names, which a nameless node
        // must not match.
        if (name.empty()) continue;
        for (std::string_view page : hidden) {
            if (!page.empty() && page == name) node->setVisible(false);
        }
        for (std::string_view page : shown) {
            if (!page.empty() && page == name) node->setVisible(true);
        }
    }
}

// Returns the first node of that name, or null when there is none, as before the overlay is built;
// callers check for that.
gn::Node* GameScene::tutorialNode(std::string_view name) const {
    for (const auto& node : gp_tutorial) {
        if (node->getName() == name) return node.get();
    }
    return nullptr;
}

// The battle runs only while the finger is down: lifting it pauses the director and puts the first
// caption and the finger back. The step is not checked here, so calling this after step 1 would
// bring page 1's pieces back over a later page.
void GameScene::tutorialFinger(bool down) {
    for (std::string_view name : {"Tutorial_Text01.png", "Tutorial_Finger.png"}) {
        if (gn::Node* node = tutorialNode(name)) node->setVisible(!down);
    }
    if (gn::Node* caption = tutorialNode("Tutorial_Text02.png")) caption->setVisible(down);
    if (down) {
        gn::Director::shared().resume();
    } else {
        gn::Director::shared().pause();
    }
}

void GameScene::tutorialStepTo(int step) {
    gi_tutorialStep = step;
    showTutorialPage(step);
}

// Ends in one of two ways: a replay fades its page and quits, while the first run plays the
// closing messages, records that the tutorial is done and then quits.
void GameScene::endTutorial() {
    // A second call would start a second set of fades and another quit.
    if (gb_tutorialLeaving) return;
    gb_tutorialLeaving = true;
    // Taken before the step becomes 6 below. The clamp keeps the index within the table and off
    // its empty row 0.
    const auto page = static_cast<std::size_t>(std::clamp(gi_tutorialStep, 1, 5));
    auto pageNodes = [&](auto&& each) {
        for (std::string_view name : kTutorialPages[page]) {
            if (gn::Node* node = name.empty() ? nullptr : tutorialNode(name)) each(node);
        }
    };
    // Only builds the action; it does nothing until a node runs it, alone or as the tail of a
    // longer sequence.
    auto quitLater = [this](float seconds) {
        return gn::Sequence::create(gn::DelayTime::create(seconds),
                                    gn::CallFunc::create([this] { quitBattle(); }));
    };
    // init reads gi_story only when no replay was asked for, and then copies it to gi_tutorial.
    // Equal values therefore mean the first run, and different ones a replay, which leaves
    // kStoryKey untouched.
    if (gi_tutorial != gi_story) {
        gn::settings().setInt(kStoryModeKey, 0);
        (void)gn::settings().flush();
        pageNodes([](gn::Node* node) { node->runAction(gn::FadeOut::create(kReplayFade)); });
        // Run on the layer rather than on a page node, so the quit does not depend on a panel
        // being found.
        runAction(quitLater(kReplayQuit));
        return;
    }
    // One past the last page, so showTutorialPage ignores it.
    gi_tutorialStep = 6;
    pageNodes([](gn::Node* node) { node->setVisible(false); });
    if (gn::Node* closing = tutorialNode("Tutorial_Background06.png")) {
        closing->runAction(gn::Sequence::create(gn::DelayTime::create(kClosingDelay),
                                                gn::FadeIn::create(kClosingFade), quitLater(kClosingHold)));
    }
    // The size check also keeps the unsigned subtraction from wrapping round when the overlay was
    // never built.
    if (gp_tutorial.size() >= kClosingCaptions) {
        const std::size_t first = gp_tutorial.size() - kClosingCaptions;
        gp_tutorial[first]->runAction(gn::Sequence::create(
            gn::DelayTime::create(kClosingDelay), gn::FadeIn::create(kClosingFade),
            gn::DelayTime::create(kFirstCaptionHold), gn::FadeOut::create(kFirstCaptionFade)));
        gp_tutorial[first + 1]->runAction(gn::Sequence::create(
            gn::DelayTime::create(kClosingDelay + kSecondCaptionDelay), gn::FadeIn::create(kClosingFade)));
        // Comes in together with the first caption, but stays up until the quit.
        gp_tutorial[first + 2]->runAction(gn::Sequence::create(gn::DelayTime::create(kClosingDelay),
                                                               gn::FadeIn::create(kClosingFade),
                                                               gn::DelayTime::create(kClosingHold)));
    }
    // The next init reads 2 into gi_tutorial, and its tutorial branches test for 1, so a normal
    // battle follows. It is stored now, not at the quit, so leaving during the closing messages
    // does not bring the tutorial back.
    gn::settings().setInt(kStoryKey, 2);
    (void)gn::settings().flush();
}

}  // namespace gravenook
