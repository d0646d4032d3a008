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
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gravenook {
namespace {

enum class Start { Shown, Hidden, Transparent };

struct TutorialText {
    int slot = 0;  // 0: none
    float size = 0;
    gn::Vec2 position;  // in the panel's own coordinates
};

struct Panel {
    std::string_view frame;
    gn::Vec2 position;
    float scale;
    Start start;
    std::array<TutorialText, 2> texts;
};

constexpr gn::Vec2 kScreenCentre = gn::DesignSurface::kDesignCentre;
constexpr float kBackdropScale = 4;
constexpr float kBigTextSize = 65;
constexpr float kTextSize = 30;

// A panel's heading and its lines of text.
constexpr TutorialText big(int slot, gn::Vec2 position) {
    return {slot, kBigTextSize, position};
}
constexpr TutorialText line(int slot, gn::Vec2 position) {
    return {slot, kTextSize, position};
}

constexpr std::array kTutorialImages{
    Panel{"Tutorial_Background06.png", {569, 360}, 1, Start::Transparent, {}},
    Panel{"Tutorial_Background01.png", kScreenCentre, kBackdropScale, Start::Shown, {}},
    Panel{"Tutorial_Background02.png", kScreenCentre, kBackdropScale, Start::Hidden, {}},
    Panel{"Tutorial_Background03.png", kScreenCentre, kBackdropScale, Start::Hidden, {}},
    Panel{"Tutorial_Background04.png", kScreenCentre, kBackdropScale, Start::Hidden, {}},
    Panel{"Tutorial_Background05.png", kScreenCentre, kBackdropScale, Start::Hidden, {}},
    Panel{"Tutorial_Text01.png", {714, 415}, 1, Start::Shown, {line(21, {140, 100})}},
    Panel{"Tutorial_Text02.png", {655, 436}, 1, Start::Hidden, {big(22, {200, 160}), line(23, {140, 100})}},
    Panel{"Tutorial_Finger.png", {992, 136}, 1, Start::Shown, {}},
    Panel{"Tutorial_Text03.png", {817, 209}, 1, Start::Hidden, {big(24, {200, 220}), line(25, {200, 160})}},
    Panel{"Tutorial_Text04.png", {399, 209}, 1, Start::Hidden, {big(26, {200, 220}), line(27, {200, 160})}},
    Panel{"Tutorial_Text05.png", {485, 218}, 1, Start::Hidden, {line(28, {200, 160})}},
    Panel{"Tutorial_Text06.png", {693, 220}, 1, Start::Hidden, {line(29, {200, 160})}},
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
constexpr float kClosingHold = 6.5f;
constexpr float kFirstCaptionHold = 3;
constexpr float kFirstCaptionFade = 0.2f;
constexpr float kSecondCaptionDelay = 3.5f;
constexpr float kReplayFade = 1;
constexpr float kReplayQuit = 2;
constexpr std::size_t kClosingCaptions = 3;

// The closing messages, on the battle layer itself.
constexpr std::array kTutorialClosing{line(30, {569, 310}), line(31, {569, 310}), line(32, {569, 220})};

}  // namespace

void GameScene::buildTutorialOverlay() {
    const std::string font(fontList[gi_fontIndex]);
    auto makeText = [&](const TutorialText& text) {
        gn::Label* label = makeBattleLabel(gs_text[text.slot], font, text.size);
        label->setPosition(text.position);
        label->enableShadow({2, -2}, 1);
        return label;
    };
    for (const Panel& row : kTutorialImages) {
        gn::Sprite* image = frameOrEmpty(std::string(row.frame));
        image->setName(std::string(row.frame));
        image->setPosition(row.position);
        image->setScale(row.scale);
        image->setVisible(row.start != Start::Hidden);
        if (row.start == Start::Transparent) image->setOpacity(0);
        addChild(image, depth::kOverlays);
        gp_tutorial.emplace_back(image);
        for (const TutorialText& text : row.texts) {
            if (text.slot == 0) continue;
            gn::Label* label = makeText(text);
            image->addChild(label, depth::kTutorialTexts);
            gp_tutorial.emplace_back(label);
        }
    }
    for (const TutorialText& text : kTutorialClosing) {
        gn::Label* label = makeText(text);
        label->setOpacity(0);
        addChild(label, depth::kPanels);
        gp_tutorial.emplace_back(label);
    }
}

void GameScene::showTutorialPage(int step) {
    if (step < 2 || step >= static_cast<int>(kTutorialPages.size())) return;
    const auto& hidden = kTutorialPages[static_cast<std::size_t>(step - 1)];
    const auto& shown = kTutorialPages[static_cast<std::size_t>(step)];
    for (const auto& node : gp_tutorial) {
        const std::string& name = node->getName();
        if (name.empty()) continue;
        for (std::string_view page : hidden) {
            if (!page.empty() && page == name) node->setVisible(false);
        }
        for (std::string_view page : shown) {
            if (!page.empty() && page == name) node->setVisible(true);
        }
    }
}

gn::Node* GameScene::tutorialNode(std::string_view name) const {
    for (const auto& node : gp_tutorial) {
        if (node->getName() == name) return node.get();
    }
    return nullptr;
}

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

void GameScene::endTutorial() {
    if (gb_tutorialLeaving) return;
    gb_tutorialLeaving = true;
    const auto page = static_cast<std::size_t>(std::clamp(gi_tutorialStep, 1, 5));
    auto pageNodes = [&](auto&& each) {
        for (std::string_view name : kTutorialPages[page]) {
            if (gn::Node* node = name.empty() ? nullptr : tutorialNode(name)) each(node);
        }
    };
    auto quitLater = [this](float seconds) {
        return gn::Sequence::create(gn::DelayTime::create(seconds),
                                    gn::CallFunc::create([this] { quitBattle(); }));
    };
    if (gi_tutorial != gi_story) {
        gn::settings().setInt(kStoryModeKey, 0);
        (void)gn::settings().flush();
        pageNodes([](gn::Node* node) { node->runAction(gn::FadeOut::create(kReplayFade)); });
        runAction(quitLater(kReplayQuit));
        return;
    }
    gi_tutorialStep = 6;
    pageNodes([](gn::Node* node) { node->setVisible(false); });
    if (gn::Node* closing = tutorialNode("Tutorial_Background06.png")) {
        closing->runAction(gn::Sequence::create(gn::DelayTime::create(kClosingDelay),
                                                gn::FadeIn::create(kClosingFade), quitLater(kClosingHold)));
    }
    if (gp_tutorial.size() >= kClosingCaptions) {
        const std::size_t first = gp_tutorial.size() - kClosingCaptions;
        gp_tutorial[first]->runAction(gn::Sequence::create(
            gn::DelayTime::create(kClosingDelay), gn::FadeIn::create(kClosingFade),
            gn::DelayTime::create(kFirstCaptionHold), gn::FadeOut::create(kFirstCaptionFade)));
        gp_tutorial[first + 1]->runAction(gn::Sequence::create(
            gn::DelayTime::create(kClosingDelay + kSecondCaptionDelay), gn::FadeIn::create(kClosingFade)));
        gp_tutorial[first + 2]->runAction(gn::Sequence::create(gn::DelayTime::create(kClosingDelay),
                                                               gn::FadeIn::create(kClosingFade),
                                                               gn::DelayTime::create(kClosingHold)));
    }
    gn::settings().setInt(kStoryKey, 2);
    (void)gn::settings().flush();
}

}  // namespace gravenook
