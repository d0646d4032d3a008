// The hero display: the six heroes' skeletons (one on screen at a time), their name images, the
// arrow that switches to the next hero, the shown hero's experience bar and stats, and the info
// panel that slides in from the right with the hero's texts and, for a locked hero, the unlock
// and diamond-shop buttons with the price.
#include "data/HeroStats.h"
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SafeFormat.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook {
namespace {

constexpr int kScreenZ = 2;
constexpr int kHeroZ = 1;
constexpr int kPanelZ = 3;
constexpr gn::Color4B kWhite{255, 255, 255, 255};
constexpr gn::Color4B kInfoBlue{0, 186, 255, 255};

// The info button: its two faces, one over the other, and its caption.
constexpr gn::Vec2 kInfoButtonPosition{60, 547};
constexpr ImageRow kInfoOff{frame("Main_Info_Off.png"), kInfoButtonPosition, kScreenZ};
constexpr ImageRow kInfoOn{frame("Main_Info_On.png"), kInfoButtonPosition, kScreenZ};
constexpr LabelRow kInfoCaption = lobbyCaption(20, kInfoButtonPosition, kScreenZ, textSlot("Menu", 7));

constexpr ImageRow kExpFrame{frame("Common_Exp.png"), {940, 451}, kScreenZ};
constexpr gn::Vec2 kExpGaugePosition{940, 472.5f};
// The four stat captions, right-aligned beside their figures.
constexpr float kStatCaptionSize = 17;
constexpr std::array<gn::Vec2, 4> kStatCaptionPositions{{{946, 440}, {946, 418}, {946, 396}, {946, 374}}};

// The arrow flicks through its frames, then rests on the first; its pressed face lies over it,
// transparent until pressed.
constexpr gn::Vec2 kArrowPosition{254, 119};
constexpr ImageRow kArrow{frame("Main_ChChange_Out_01.png"), kArrowPosition, kScreenZ};
constexpr ImageRow kArrowPressed{
    .art = frame("Main_ChChange_In.png"), .position = kArrowPosition, .z = kScreenZ, .opacity = 0};
constexpr float kArrowSecondsPerFrame = 0.15f;
constexpr std::array kArrowFrames{1, 2, 3, 4, 1, 1, 1, 1, 1, 1};

constexpr float kSkeletonY = 295;
constexpr std::array<float, kHeroCount> kSkeletonX{315, 300, 315, 315, 315, 275};
constexpr gn::Vec2 kNamePosition{620, 496};

// The hero's name image by the text language; any other code shows the plain (English) one.
struct NameImages {
    int languageCode;
    const char* pattern;
};
constexpr std::array kNameImages{
    NameImages{2, "Main_ChName%02d_Ko.png"},
    NameImages{3, "Main_ChName%02d_Ja.png"},
};
constexpr const char* kDefaultNameImage = "Main_ChName%02d.png";

const char* nameImage(int languageCode) {
    for (const NameImages& row : kNameImages) {
        if (row.languageCode == languageCode) return row.pattern;
    }
    return kDefaultNameImage;
}

constexpr ImageRow kPanelCard{
    .art = frame("Main_ChInfo01.png"), .position = {812, 320}, .z = kPanelZ, .hidden = true};
constexpr gn::Vec2 kSkillIconPosition{153, 521};

// The six texts of a hero's card, in the order they are added.
struct CardText {
    int number;  // the hero's text 1 to 6
    float size;
    gn::Vec2 position;
    gn::Vec2 anchor;
    gn::Color4B colour;
};
constexpr std::array kCardTexts{
    CardText{1, 22, {256, 593}, kLeftAnchor, kWhite},    CardText{2, 22, {227, 524}, kLeftAnchor, kWhite},
    CardText{3, 22, {300, 430}, kLeftAnchor, kWhite},    CardText{4, 18, {300, 405}, kLeftAnchor, kInfoBlue},
    CardText{6, 18, {300, 385}, kLeftAnchor, kInfoBlue}, CardText{5, 22, {130, 329}, kTopLeftAnchor, kWhite},
};

// The price of a locked hero, shown with the unlock button.
constexpr LabelRow kLockPrice = lobbyNumber(20, {1084, 50}, kRightAnchor, kPanelZ, true);

// Level, experience and the four stats, beside the experience bar.
constexpr std::array<LabelRow, HelloWorld::kInfoLabels> kInfoLabelRows{
    lobbyNumber(20, {930, 522}, kLeftAnchor, kScreenZ), lobbyNumber(12, {903, 491}, kLeftAnchor, kScreenZ),
    lobbyNumber(14, {950, 440}, kLeftAnchor, kScreenZ), lobbyNumber(14, {950, 417}, kLeftAnchor, kScreenZ),
    lobbyNumber(14, {950, 394}, kLeftAnchor, kScreenZ), lobbyNumber(14, {950, 372}, kLeftAnchor, kScreenZ),
};

}  // namespace

bool HelloWorld::heroLocked(int heroIndex) const {
    return gi_valtrixLv[heroIndex] <= kHeroLockedLevel;
}

void HelloWorld::openInfoPanel() {
    gp_infoOn->setVisible(true);
    gp_infoLayer->runAction(gn::EaseSineOut::create(gn::MoveTo::create(kPanelOpenSeconds, kPanelOpen)));
}

void HelloWorld::closeInfoPanel() {
    gp_infoOn->setVisible(false);
    gp_infoLayer->runAction(gn::MoveTo::create(kPanelCloseSeconds, kPanelClosed));
}

void HelloWorld::showLockedHero(bool shown) {
    gp_lockMenu->setVisible(shown);
    gp_cashMenu->setVisible(shown);
    gp_lockPrice->setVisible(shown);
}

void HelloWorld::initInfoButton() {
    gp_infoOff = gn::RefPtr<gn::Sprite>(addImage(this, kInfoOff));
    gp_infoOn = gn::RefPtr<gn::Sprite>(addImage(this, kInfoOn));
    (void)addLabel(this, kInfoCaption, popupRows(*this));
}

void HelloWorld::initExpBar() {
    (void)addImage(this, kExpFrame);
    gp_expGauge =
        gn::RefPtr<gn::ProgressTimer>(gn::ProgressTimer::create(frameOrEmpty("Common_ExpGuage.png")));
    gp_expGauge->setType(gn::ProgressTimer::Type::Bar);
    gp_expGauge->setMidpoint({0, 0.5f});
    gp_expGauge->setBarChangeRate({1, 0});
    gp_expGauge->setPosition(kExpGaugePosition);
    addChild(gp_expGauge.get(), kScreenZ);
    for (std::size_t i = 0; i < kStatCaptionPositions.size(); ++i) {
        const LabelRow caption{Font::Text,   kStatCaptionSize, kStatCaptionPositions[i],
                               kRightAnchor, kScreenZ,         kBlackOutline};
        (void)addLabel(this, caption, gs_text[textSlot("LvInfo", 1) + static_cast<int>(i)], gi_fontIndex);
    }
    refreshExpGauge();
}

void HelloWorld::refreshExpGauge() {
    // The inner division is whole, as the bar has always shown it.
    const int need = Knight_Exp[tableLevel(gi_valtrixLv[gi_choiceValtrix])] / 100;
    gp_expGauge->setPercentage(static_cast<float>(gi_valtrixExp[gi_choiceValtrix] / need));
}

void HelloWorld::initHeroArrow() {
    gn::Sprite* arrow = addImage(this, kArrow);
    std::vector<std::string> frames;
    for (int frame : kArrowFrames) frames.push_back(numbered("Main_ChChange_Out_%02d.png", frame));
    if (gn::Animation* flick = gn::Animation::createWithFrameNames(frames, kArrowSecondsPerFrame)) {
        arrow->runAction(gn::RepeatForever::create(gn::Animate::create(flick)));
    }
    gp_valtrixChangeIn = gn::RefPtr<gn::Sprite>(addImage(this, kArrowPressed));
}

void HelloWorld::initHeroes() {
    const char* names = nameImage(gi_languageCode);
    for (int i = 0; i < gi_valtrixCount; ++i) {
        gn::Layer* layer = gn::Layer::create();
        layer->setPosition(kHeroAway);
        addChild(layer, kHeroZ);
        gp_valtrixLayer[i] = gn::RefPtr<gn::Layer>(layer);
        // A missing skeleton file gives a placeholder skeleton, never a missing node.
        gn::SkeletonNode* skeleton = gn::SkeletonNode::createWithFile(
            numbered("CHILU%02d.json", i + 1), numbered("CHILU%02d.atlas", i + 1), 1.0f);
        (void)skeleton->setAnimation(0, "01", true);
        skeleton->setPosition(kSkeletonX[i], kSkeletonY);
        layer->addChild(skeleton, kHeroZ);
        gp_valtrixSpine[i] = gn::RefPtr<gn::SkeletonNode>(skeleton);

        const std::string name = numbered(names, i + 1);
        const ImageRow row{.art = frame(name), .position = kNamePosition, .z = kHeroZ, .opacity = 0};
        gp_valtrixName[i] = gn::RefPtr<gn::Sprite>(addImage(this, row));
    }
    gb_valtrixChange = false;
}

void HelloWorld::initInfoPanel() {
    gp_infoLayer = gn::RefPtr<gn::Layer>(gn::Layer::create());
    gp_infoLayer->setPosition(kPanelClosed);
    addChild(gp_infoLayer.get(), kPanelZ);

    for (int i = 0; i < gi_valtrixCount; ++i) {
        gn::Sprite* card = addImage(gp_infoLayer.get(), kPanelCard);
        const std::string skill = numbered("Title_Skill%02d.png", i + 1);
        (void)addImage(card, ImageRow{frame(skill), kSkillIconPosition, kPanelZ});
        for (const CardText& row : kCardTexts) {
            const LabelRow text{Font::Text, row.size, row.position, row.anchor, kPanelZ};
            addLabel(card, text, gs_text[heroInfoSlot(i, row.number)], gi_fontIndex)
                ->setTextColor(row.colour);
        }
        gp_valtrixInfo[i] = gn::RefPtr<gn::Sprite>(card);
    }

    const int shown = gi_choiceValtrix;
    gp_valtrixLayer[shown]->setPosition(kHeroShown);
    gp_valtrixName[shown]->setOpacity(255);
    gp_valtrixInfo[shown]->setVisible(true);
    gp_infoOn->setVisible(false);

    addButtons(ButtonGroup::InfoPanel);
    gi_cash = LoadData("DB_CASH", 0);
    gp_lockPrice = gn::RefPtr<gn::Label>(addLabel(gp_infoLayer.get(), kLockPrice, "0/0", gi_fontIndex));
    for (int k = 0; k < kInfoLabels; ++k)
        gp_infoLabel[k] = gn::RefPtr<gn::Label>(addLabel(this, kInfoLabelRows[k], "1", gi_fontIndex));
}

void HelloWorld::changFont() {
    const int shown = gi_choiceValtrix;
    const int level = gi_valtrixLv[shown];
    gf_upgrade[0] = static_cast<float>(LoadData("DB_Upgrade", 1));
    gf_upgrade[1] = static_cast<float>(LoadData("DB_Upgrade", 2));
    // The servant's level, as the battle passes it, so the panel shows the stats the battle uses.
    loadServantData(servantNumForSlot(gi_unitSlot), gi_unitLv);
    loadValtrixData(shown + 1, level);

    const int need = Knight_Exp[tableLevel(level)];
    gn::engineLog("gi_choiceValtrix = %d", shown);
    gn::engineLog("Exp_DB_Lv = %d", level);
    gn::engineLog("Exp_KnightExp = %d", need);
    const double percent = gi_valtrixExp[shown] / (need / 100.0);
    // The panel's "maximum health" is the full health the table fills: the lobby's copy of the
    // table leaves the battle's maximum unset.
    const std::array<std::string, kInfoLabels> texts{
        safeFormat("%d", {level}),
        safeFormat("%.1f%%", {percent}),
        safeFormat("%.0f", {static_cast<double>(gf_attack)}),
        safeFormat("%.0f", {static_cast<double>(gf_hp)}),
        safeFormat("%.1f", {static_cast<double>(gf_fireTime)}),
        safeFormat("%.2f", {static_cast<double>(gf_runSpeed)}),
    };
    for (int k = 0; k < kInfoLabels; ++k) gp_infoLabel[k]->setString(texts[k]);
}

}  // namespace gravenook
