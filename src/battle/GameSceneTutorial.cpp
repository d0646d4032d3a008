// The tutorial's overlay: the darkened backgrounds, the text panels with their labels, the
// finger and the three closing messages. Only the first panel and the finger show at first;
// the player's steps show the next ones.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/TextTable.h"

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

struct TutorialImage {
    std::string_view frame;
    gn::Vec2 position;
    float scale;
    Start start;
    std::array<TutorialText, 2> texts;
};

constexpr float kBackdropScale = 4;
constexpr float kBigText = 65;
constexpr float kText = 30;

// clang-format off
constexpr std::array kTutorialImages{
    TutorialImage{"Tutorial_Background06.png", {569, 360}, 1, Start::Transparent, {}},
    TutorialImage{"Tutorial_Background01.png", {568, 320}, kBackdropScale, Start::Shown, {}},
    TutorialImage{"Tutorial_Background02.png", {568, 320}, kBackdropScale, Start::Hidden, {}},
    TutorialImage{"Tutorial_Background03.png", {568, 320}, kBackdropScale, Start::Hidden, {}},
    TutorialImage{"Tutorial_Background04.png", {568, 320}, kBackdropScale, Start::Hidden, {}},
    TutorialImage{"Tutorial_Background05.png", {568, 320}, kBackdropScale, Start::Hidden, {}},
    TutorialImage{"Tutorial_Text01.png", {714, 415}, 1, Start::Shown, {{{21, kText, {140, 100}}}}},
    TutorialImage{"Tutorial_Text02.png", {655, 436}, 1, Start::Hidden, {{{22, kBigText, {200, 160}}, {23, kText, {140, 100}}}}},
    TutorialImage{"Tutorial_Finger.png", {992, 136}, 1, Start::Shown, {}},
    TutorialImage{"Tutorial_Text03.png", {817, 209}, 1, Start::Hidden, {{{24, kBigText, {200, 220}}, {25, kText, {200, 160}}}}},
    TutorialImage{"Tutorial_Text04.png", {399, 209}, 1, Start::Hidden, {{{26, kBigText, {200, 220}}, {27, kText, {200, 160}}}}},
    TutorialImage{"Tutorial_Text05.png", {485, 218}, 1, Start::Hidden, {{{28, kText, {200, 160}}}}},
    TutorialImage{"Tutorial_Text06.png", {693, 220}, 1, Start::Hidden, {{{29, kText, {200, 160}}}}},
};
// The closing messages, on the battle layer itself.
constexpr std::array kTutorialClosing{
    TutorialText{30, kText, {569, 310}},
    TutorialText{31, kText, {569, 310}},
    TutorialText{32, kText, {569, 220}},
};
// clang-format on

constexpr int kOverlayZ = 13;
constexpr int kClosingZ = 14;
constexpr int kPanelTextZ = 2;

}  // namespace

void GameScene::buildTutorialOverlay() {
    const std::string font(fontList[gi_fontIndex]);
    auto makeText = [&](const TutorialText& text) {
        gn::Label* label = makeBattleLabel(gs_text[text.slot], font, text.size);
        label->setPosition(text.position);
        label->enableShadow({2, -2}, 1);
        return label;
    };
    for (const TutorialImage& row : kTutorialImages) {
        gn::Sprite* image = frameOrEmpty(std::string(row.frame));
        image->setName(std::string(row.frame));
        image->setPosition(row.position);
        image->setScale(row.scale);
        image->setVisible(row.start != Start::Hidden);
        if (row.start == Start::Transparent) image->setOpacity(0);
        addChild(image, kOverlayZ);
        gp_tutorial.emplace_back(image);
        for (const TutorialText& text : row.texts) {
            if (text.slot == 0) continue;
            gn::Label* label = makeText(text);
            image->addChild(label, kPanelTextZ);
            gp_tutorial.emplace_back(label);
        }
    }
    for (const TutorialText& text : kTutorialClosing) {
        gn::Label* label = makeText(text);
        label->setOpacity(0);
        addChild(label, kClosingZ);
        gp_tutorial.emplace_back(label);
    }
}

}  // namespace gravenook
