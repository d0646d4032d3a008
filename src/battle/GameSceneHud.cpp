// The battle's head-up display, built once when the screen is built: bars, counters, buttons,
// the pause panel and the stage-skip offer by initUiSprite, then the labels by initFont. Both
// lay out from the tables below, in table order, because elements of equal depth are drawn in
// the order they were added.
#include "battle/BattleNodes.h"
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "data/Challenge.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/SafeFormat.h"
#include "shell/TextTable.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

// Which battles build an element.
enum class When {
    Always,
    MainMode,
    ScoreLine,         // every mode up to 99: the main mode and time attack
    TimeAttack,        // 1 to 99
    NormalTimeAttack,  // the odd time-attack modes
    OneBarModes,       // every mode but the main mode and the normal time-attack maps
    NotMainMode,
};

enum class Kind {
    Frame,           // an image from the battle's sheets
    File,            // an image file ("null.png" holders, the pause background)
    Bar,             // a progress bar over a frame, filled from its left end
    NumberLabel,     // a character-map label of a file
    Button,          // a one-button menu calling menuCallback with the tag
    Layer,           // an empty layer
    SecondItemBox,   // the item box image, locked unless two boxes were bought
    ItemIcons,       // the icons of the equipped items
    StageSkipOffer,  // built by buildStageSkipOffer
};

enum class Parent { Battle, KillIcon, Combo, PauseLayer };

enum class Motion { None, Spin, ReloadFrames, SkillSlotFrames };

constexpr gn::Vec2 kCentre{0.5f, 0.5f};
constexpr gn::Vec2 kLeft{0.0f, 0.5f};
constexpr gn::Vec2 kRight{1.0f, 0.5f};
constexpr gn::Vec2 kBottomLeft{0.0f, 0.0f};
constexpr gn::Vec2 kTopLeft{0.0f, 1.0f};

using Store = void (*)(GameScene&, int entry, gn::Node* node);

struct HudRow {
    Kind kind = Kind::Frame;
    std::string_view image{};  // a pattern with %02d or %d when count > 1 or number > 0
    std::string_view pressed{};
    int tag = 0;
    gn::Vec2 position{};
    gn::Vec2 anchor = kCentre;
    int z = 8;
    Parent parent = Parent::Battle;
    When when = When::Always;
    bool hidden = false;
    bool hiddenOnTower = false;
    bool transparent = false;
    float scale = 1.0f;
    std::uint8_t opacity = 255;
    gn::Color3B colour = gn::colors::kWhite;
    Motion motion = Motion::None;
    int count = 1;            // entries made from one row
    int number = 0;           // the first entry's number in the image pattern (0: a plain name)
    float dx = 0.0f;          // between entries
    bool descending = false;  // entries made from the last down to the first
    int cellWidth = 0;
    int cellHeight = 0;
    Store store = nullptr;
};

template <typename T>
T* as(gn::Node* node) {
    return static_cast<T*>(node);
}

// The character cells of the blue and red number maps, in texture pixels.
constexpr int kNumberCellWidth = 56;
constexpr int kNumberCellHeight = 36;

constexpr gn::Color3B kDimmed{100, 100, 100};
constexpr gn::Color3B kRed{255, 0, 0};
constexpr std::uint8_t kDimmerOpacity = 180;

// clang-format off
constexpr std::array kUiRows{
    HudRow{.kind = Kind::File, .image = "null.png", .count = 5,
           .store = [](GameScene& s, int i, gn::Node* n) { s.gp_spawner[i] = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_BossBar.png", .position = {568, 583},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_bossBar = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_NowBest.png", .position = {577, 550}, .when = When::ScoreLine},
    HudRow{.image = "Main_Timer.png", .position = {506, 521}, .when = When::MainMode},
    HudRow{.kind = Kind::Bar, .image = "Play_BossGauge%02d.png", .position = {568, 608}, .when = When::MainMode,
           .count = 5, .number = 1, .descending = true,
           .store = [](GameScene& s, int i, gn::Node* n) { s.gp_bossGauge[i] = as<gn::ProgressTimer>(n); }},
    HudRow{.image = "Play_X%d.png", .position = {901, 608}, .z = 9, .when = When::MainMode, .hidden = true,
           .count = 3, .number = 2,
           .store = [](GameScene& s, int i, gn::Node* n) { s.gp_bossX[i] = as<gn::Sprite>(n); }},
    HudRow{.kind = Kind::Bar, .image = "Play_BossGauge04.png", .position = {568, 608}, .when = When::NormalTimeAttack,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_bossGauge[0] = as<gn::ProgressTimer>(n); }},
    HudRow{.kind = Kind::Bar, .image = "Play_BossGauge05.png", .position = {568, 608}, .when = When::OneBarModes,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_bossGauge[0] = as<gn::ProgressTimer>(n); }},
    HudRow{.image = "Play_BossBarLight.png", .position = {0, 608}, .anchor = kLeft, .z = 9, .transparent = true,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_bossBarLight = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_X01.png", .position = {949, 60}},
    HudRow{.image = "Play_X01.png", .position = {949, 60}, .z = 9, .hidden = true, .colour = kRed,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_ammoLow = as<gn::Sprite>(n); }},
    HudRow{.kind = Kind::NumberLabel, .image = "Common_NumberBlue.png", .position = {940, 60}, .anchor = kRight,
           .z = 11, .scale = 0.55f, .cellWidth = kNumberCellWidth, .cellHeight = kNumberCellHeight,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_ammoNumber = as<gn::LabelAtlas>(n); }},
    HudRow{.kind = Kind::NumberLabel, .image = "Common_NumberRed.png", .position = {940, 60}, .anchor = kRight,
           .z = 11, .hidden = true, .scale = 0.55f, .cellWidth = kNumberCellWidth,
           .cellHeight = kNumberCellHeight,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_ammoNumberRed = as<gn::LabelAtlas>(n); }},
    HudRow{.image = "Play_Soul.png", .position = {412, 39}, .hiddenOnTower = true,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_soulIcon = as<gn::Sprite>(n); }},
    HudRow{.image = "play_key.png", .position = {422, 81}, .when = When::MainMode,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_keyIcon = as<gn::Sprite>(n); }},
    HudRow{.kind = Kind::File, .image = "null.png", .position = {167, 606},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_killIcon = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Kill.png", .parent = Parent::KillIcon},
    HudRow{.kind = Kind::File, .image = "null.png", .position = {1024, 438}, .scale = 0.0f,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_combo = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Combo.png", .parent = Parent::Combo},
    HudRow{.kind = Kind::NumberLabel, .image = "Number_Combo.png", .position = {-5, 55}, .z = 11,
           .parent = Parent::Combo, .cellWidth = 79, .cellHeight = 58,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_comboNumber = as<gn::LabelAtlas>(n); }},
    HudRow{.kind = Kind::NumberLabel, .image = "Number_Score.png", .position = {50, -29}, .anchor = kRight, .z = 11,
           .parent = Parent::Combo, .cellWidth = 23, .cellHeight = 18,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_comboBonus = as<gn::LabelAtlas>(n); }},
    HudRow{.image = "Play_HpMpBar.png", .position = {554, 140}},
    HudRow{.kind = Kind::Bar, .image = "Play_HpGauge01.png", .position = {579, 152},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_hpGauge = as<gn::ProgressTimer>(n); }},
    HudRow{.kind = Kind::Bar, .image = "Play_MpGauge.png", .position = {579, 128},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_mpGauge = as<gn::ProgressTimer>(n); }},
    HudRow{.kind = Kind::Button, .image = "Play_Pause_Out.png", .pressed = "Play_Pause_In.png",
           .tag = GameScene::kPauseTag, .position = {1081, 597}},
    HudRow{.kind = Kind::StageSkipOffer},
    HudRow{.image = "Play_Shock%02d.png", .position = {115, 155}, .hidden = true, .count = 4, .number = 1, .dx = 40,
           .store = [](GameScene& s, int i, gn::Node* n) { s.gp_status[i] = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Essence01.png", .position = {843, 565}, .when = When::MainMode},
    HudRow{.image = "Play_Essence02.png", .position = {843, 565}, .when = When::TimeAttack},
    HudRow{.image = "Play_Reload01_In.png", .position = {1028, 88}},
    HudRow{.image = "Play_Reload01_Out.png", .position = {1028, 88},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_reloadButton = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Auto01.png", .position = {904, 125}, .hiddenOnTower = true,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_autoButton = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Auto02.png", .position = {904, 125}, .hidden = true, .motion = Motion::Spin,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_autoOn = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Reload02_01.png", .position = {1028, 88}, .hidden = true, .motion = Motion::ReloadFrames,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_reloadAni = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Jump_In.png", .position = {108, 89}},
    HudRow{.image = "Play_Jump_Out.png", .position = {108, 89},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_jumpButton = as<gn::Sprite>(n); }},
    // The skill button shows the hero's own skill: its number is the hero kind.
    HudRow{.image = "Play_Skill%02d.png", .position = {334, 62}, .colour = kDimmed, .number = -1},
    HudRow{.image = "Play_Skill%02d.png", .position = {334, 62}, .number = -1,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_skillButton = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_Skill11.png", .position = {228, 62}, .colour = kDimmed},
    HudRow{.image = "Play_Skill11.png", .position = {228, 62},
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_boosterButton = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_SkillSlotEffect01.png", .position = {334, 62}, .motion = Motion::SkillSlotFrames,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_skillSlot = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_SkillSlotEffect01.png", .position = {228, 62}, .motion = Motion::SkillSlotFrames,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_boosterSlot = as<gn::Sprite>(n); }},
    HudRow{.image = "Play_ItemBox.png", .position = {685, 62}, .when = When::ScoreLine},
    HudRow{.kind = Kind::SecondItemBox, .image = "Play_ItemBox.png", .position = {785, 62}, .when = When::ScoreLine},
    HudRow{.kind = Kind::ItemIcons, .image = "Play_ItemEquip%02d.png", .position = {685, 62}, .when = When::ScoreLine,
           .count = 2, .dx = 100,
           .store = [](GameScene& s, int i, gn::Node* n) { s.gp_itemIcon[i] = as<gn::Sprite>(n); }},
    HudRow{.kind = Kind::Layer, .z = 14, .hidden = true,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_pauseLayer = as<gn::Layer>(n); }},
    HudRow{.image = "Play_Background_Black.png", .anchor = kBottomLeft, .z = 14, .parent = Parent::PauseLayer,
           .scale = 10.0f, .opacity = kDimmerOpacity,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_blackBg = as<gn::Sprite>(n); }},
    HudRow{.kind = Kind::File, .image = "Play_PauseBackground.png", .position = {0, -35}, .anchor = kBottomLeft,
           .z = 14, .parent = Parent::PauseLayer, .scale = 1.25f,
           .store = [](GameScene& s, int, gn::Node* n) { s.gp_pauseBg = as<gn::Sprite>(n); }},
    HudRow{.kind = Kind::Button, .image = "Play_PauseQuit_Out.png", .pressed = "Play_PauseQuit_In.png",
           .tag = GameScene::kQuitTag, .position = {273, 230}, .z = 14, .parent = Parent::PauseLayer},
    HudRow{.kind = Kind::Button, .image = "Play_PauseUnpause_Out.png", .pressed = "Play_PauseUnpause_In.png",
           .tag = GameScene::kResumeTag, .position = {568, 230}, .z = 14, .parent = Parent::PauseLayer},
    // Retry restarts a main-mode battle only; elsewhere a battle costs keys to enter.
    HudRow{.kind = Kind::Button, .image = "Play_PauseRetry_Out.png", .pressed = "Play_PauseRetry_In.png",
           .tag = GameScene::kRetryTag, .position = {862, 230}, .z = 14, .parent = Parent::PauseLayer},
    HudRow{.image = "Play_Lock.png", .position = {862, 230}, .z = 14, .parent = Parent::PauseLayer,
           .when = When::NotMainMode},
    HudRow{.image = "Play_LockOn.png", .transparent = true, .count = 10,
           .store = [](GameScene& s, int i, gn::Node* n) { s.gp_lockOn[i] = as<gn::Sprite>(n); }},
};
// clang-format on

constexpr float kSpinDegrees = -180.0f;
constexpr float kSpinSeconds = 0.5f;
constexpr float kFrameSeconds = 0.1f;

bool isTower(int mode) {
    return mode > kTimeAttackModeCeiling;
}

// The rows' parents are built by earlier rows, so they are looked up as each row is built.
gn::Node* parentNode(GameScene& scene, Parent parent) {
    switch (parent) {
        case Parent::Battle:
            return &scene;
        case Parent::KillIcon:
            return scene.gp_killIcon.get();
        case Parent::Combo:
            return scene.gp_combo.get();
        case Parent::PauseLayer:
            return scene.gp_pauseLayer.get();
    }
    return &scene;
}

bool isNormalTimeAttack(int mode) {
    return mode >= kFirstTimeAttackMode && mode <= kLastTimeAttackMode && mode % 2 == 1;
}

bool builds(When when, int mode) {
    switch (when) {
        case When::Always:
            return true;
        case When::MainMode:
            return mode == kMainMode;
        case When::ScoreLine:
            return mode <= kTimeAttackModeCeiling;
        case When::TimeAttack:
            return mode >= 1 && mode <= kTimeAttackModeCeiling;
        case When::NormalTimeAttack:
            return isNormalTimeAttack(mode);
        case When::OneBarModes:
            return mode != kMainMode && !isNormalTimeAttack(mode);
        case When::NotMainMode:
            return mode != kMainMode;
    }
    return false;
}

// The stage-skip offer: the price, when the offer blinks and for how long.
constexpr int kStageSkipFirstPrice = GameScene::kStageSkipPrice[1];
constexpr int kStageSkipOpenedStages = 2;  // more than this many time-attack stages opened
constexpr gn::Vec2 kStageSkipPosition{568, 320};
constexpr gn::Vec2 kStageSkipPricePosition{140, 31};
constexpr int kStageSkipZ = 13;
constexpr float kStageSkipDelaySeconds = 1.0f;
constexpr float kStageSkipBlinkSeconds = 0.5f;
constexpr std::array<std::uint8_t, 9> kStageSkipBlink{100, 255, 100, 255, 100, 255, 100, 255, 100};
constexpr float kStageSkipPriceSize = 18;

}  // namespace

void GameScene::initUiSprite() {
    for (const HudRow& row : kUiRows) {
        if (!builds(row.when, gi_choiceStage)) continue;
        if (row.kind == Kind::StageSkipOffer) {
            buildStageSkipOffer();
            continue;
        }
        for (int n = 0; n < row.count; ++n) {
            const int entry = row.descending ? row.count - 1 - n : n;
            std::string image(row.image);
            if (row.number > 0) image = numbered(std::string(row.image).c_str(), entry + row.number);
            if (row.number < 0) image = numbered(std::string(row.image).c_str(), gi_valtrixNum);

            gn::Node* node = nullptr;
            switch (row.kind) {
                case Kind::Frame:
                    node = gn::Sprite::createWithSpriteFrameName(image);
                    break;
                case Kind::File:
                    node = gn::Sprite::create(image);
                    break;
                case Kind::SecondItemBox:
                    node = gn::Sprite::createWithSpriteFrameName(gf_itemBox >= 2 ? image
                                                                                 : "Play_ItemBoxLock.png");
                    break;
                case Kind::ItemIcons:
                    // An empty slot has no icon; the entry stays null.
                    if (gi_itemSlot[entry] != 0) {
                        node = gn::Sprite::createWithSpriteFrameName(
                            numbered(std::string(row.image).c_str(), gi_itemSlot[entry]));
                    }
                    break;
                case Kind::Bar:
                    if (gn::ProgressTimer* bar =
                            gn::ProgressTimer::create(gn::Sprite::createWithSpriteFrameName(image))) {
                        bar->setType(gn::ProgressTimer::Type::Bar);
                        bar->setMidpoint({0, 0.5f});
                        bar->setBarChangeRate({1, 0});
                        bar->setPercentage(gn::ProgressTimer::kMaxPercent);
                        node = bar;
                    }
                    break;
                case Kind::NumberLabel:
                    node = gn::LabelAtlas::create({}, image, row.cellWidth, row.cellHeight, '0');
                    break;
                case Kind::Button: {
                    const int tag = row.tag;
                    gn::MenuItemSprite* item = gn::MenuItemSprite::create(
                        gn::Sprite::createWithSpriteFrameName(image),
                        gn::Sprite::createWithSpriteFrameName(std::string(row.pressed)),
                        [this, tag](gn::Ref*) { menuCallback(tag); });
                    if (item) {
                        item->setTag(tag);
                        item->setPosition(row.position);
                    }
                    gn::Menu* menu = gn::Menu::create(item);
                    if (tag == kRetryTag) menu->setEnabled(gi_choiceStage == kMainMode);
                    menu->setName(numbered("menu%d", tag));
                    attach(parentNode(*this, row.parent), menu, row.z);
                    continue;
                }
                case Kind::Layer:
                    node = gn::Layer::create();
                    break;
                case Kind::StageSkipOffer:
                    break;
            }
            if (!node) {
                if (row.store) row.store(*this, entry, nullptr);
                continue;
            }
            node->setName(image);
            if (row.kind != Kind::Layer) {
                node->setPosition(row.position + gn::Vec2{row.dx * static_cast<float>(entry), 0});
                node->setAnchorPoint(row.anchor);
            }
            node->setScale(row.scale);
            node->setVisible(!row.hidden && !(row.hiddenOnTower && isTower(gi_choiceStage)));
            node->setOpacity(row.transparent ? 0 : row.opacity);
            if (!(row.colour == gn::colors::kWhite)) node->setColor(row.colour);
            gn::Action* motion = nullptr;
            switch (row.motion) {
                case Motion::None:
                    break;
                case Motion::Spin:
                    motion = gn::RepeatForever::create(gn::RotateBy::create(kSpinSeconds, kSpinDegrees));
                    break;
                case Motion::ReloadFrames:
                    motion = loopingFrames("Play_Reload02_%02d.png", 1, 2, kFrameSeconds);
                    break;
                case Motion::SkillSlotFrames:
                    motion = loopingFrames("Play_SkillSlotEffect%02d.png", 1, 4, kFrameSeconds);
                    break;
            }
            if (motion) node->runAction(motion);
            attach(parentNode(*this, row.parent), node, row.z);
            if (row.store) row.store(*this, entry, node);
        }
    }
    if (gi_choiceStage == kMainMode) {
        // The fifth bar is the next boss's, empty until it comes; the icon counts bars left.
        if (gp_bossGauge[4]) gp_bossGauge[4]->setPercentage(0);
        if (gp_bossX[2]) gp_bossX[2]->setVisible(true);
    }
}

void GameScene::buildStageSkipOffer() {
    if (gi_choiceStage != kMainMode || gi_tutorial == 1) return;
    if (LoadData("DB_GetStage", 0) <= kStageSkipOpenedStages || LoadData("DB_GOLD", 0) < kStageSkipFirstPrice)
        return;
    gn::MenuItemSprite* item =
        gn::MenuItemSprite::create(gn::Sprite::createWithSpriteFrameName("Play_StageSkip.png"),
                                   gn::Sprite::createWithSpriteFrameName("Play_StageSkip.png"),
                                   [this](gn::Ref*) { menuCallback(kStageSkipTag); });
    gp_stageSkip = gn::Menu::create(item);
    gp_stageSkip->setName("stageSkip");
    gp_stageSkip->setVisible(false);
    addChild(gp_stageSkip.get(), kStageSkipZ);
    if (item) {
        item->setTag(kStageSkipTag);
        item->setPosition(kStageSkipPosition);
        gp_stageSkipPrice = makeBattleLabel(std::to_string(kStageSkipFirstPrice), fontList[kNumberFontIndex],
                                            kStageSkipPriceSize);
        gp_stageSkipPrice->enableOutline({0, 0, 0, 255}, 1);
        gp_stageSkipPrice->setAnchorPoint(kLeft);
        gp_stageSkipPrice->setPosition(kStageSkipPricePosition);
        item->addChild(gp_stageSkipPrice.get(), kStageSkipZ);
    }
    std::vector<gn::FiniteTimeAction*> offer{gn::DelayTime::create(kStageSkipDelaySeconds),
                                             gn::Show::create()};
    for (std::uint8_t opacity : kStageSkipBlink)
        offer.push_back(gn::FadeTo::create(kStageSkipBlinkSeconds, opacity));
    offer.push_back(gn::Hide::create());
    gp_stageSkip->runAction(gn::Sequence::create(offer));
}

namespace {

enum class LabelKind { Text, Number };

struct LabelRow {
    LabelKind kind = LabelKind::Text;
    std::string_view text{};  // the start text; number labels: the character map
    float size = 18;
    gn::Vec2 position{};
    gn::Vec2 anchor = kCentre;
    Parent parent = Parent::Battle;
    gn::Color4B outline{};
    int outlineWidth = 0;
    float scale = 1.0f;
    bool hidden = false;
    bool mainModeOnly = false;
    Store store = nullptr;
};

constexpr gn::Color4B kBlueOutline{0, 0, 255, 255};
constexpr gn::Color4B kRedOutline{255, 0, 0, 255};
constexpr gn::Color4B kBlackOutline{0, 0, 0, 255};
constexpr int kLabelZ = 11;

// The labels every battle has; the mode's own texts and labels follow in initFont.
// clang-format off
constexpr std::array kLabelRows{
    LabelRow{.kind = LabelKind::Number, .text = "Common_NumberRed.png", .position = {-30, 0}, .anchor = kRight,
             .parent = Parent::KillIcon, .scale = 0.45f,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_killLabel = as<gn::LabelAtlas>(n); }},
    LabelRow{.text = "0", .position = {540, 572}, .anchor = kRight, .outline = kBlueOutline, .outlineWidth = 1,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_scoreLabel = as<gn::Label>(n); }},
    LabelRow{.position = {595, 572}, .anchor = kLeft, .outline = kRedOutline, .outlineWidth = 1,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_bestLabel = as<gn::Label>(n); }},
    LabelRow{.kind = LabelKind::Number, .text = "Common_NumberBlue.png", .position = {426, 38}, .anchor = kLeft,
             .scale = 0.45f,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_soulLabel = as<gn::LabelAtlas>(n); }},
    LabelRow{.kind = LabelKind::Number, .text = "Common_NumberBlue.png", .position = {447, 85}, .anchor = kLeft,
             .scale = 0.45f, .mainModeOnly = true,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_keyLabel = as<gn::LabelAtlas>(n); }},
    LabelRow{.size = 15, .position = {110, 588}, .anchor = kTopLeft, .outline = kBlackOutline, .outlineWidth = 1,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_missionLabel = as<gn::Label>(n); }},
    LabelRow{.text = "60", .size = 48, .position = {568, 515}, .outline = kBlueOutline, .outlineWidth = 2,
             .scale = 0.7f, .hidden = true,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_timeLabel = as<gn::Label>(n); }},
    LabelRow{.text = "60", .size = 48, .position = {568, 515}, .outline = kRedOutline, .outlineWidth = 2,
             .scale = 0.7f, .hidden = true,
             .store = [](GameScene& s, int, gn::Node* n) { s.gp_timeLabelRed = as<gn::Label>(n); }},
};
// clang-format on

// The red countdown shakes under 11 seconds: four short hops, for ever.
struct ShakeStep {
    gn::Vec2 to;
};
constexpr std::array kRedCountdownShake{ShakeStep{{565, 520}}, ShakeStep{{568, 517}}, ShakeStep{{571, 520}},
                                        ShakeStep{{568, 520}}};
constexpr float kShakeMoveSeconds = 0.01f;
constexpr float kShakeHoldSeconds = 0.05f;

constexpr gn::Vec2 kTimeAttackScorePosition{400, 572};
constexpr gn::Vec2 kWaveLabelPosition{945, 607};
constexpr float kWaveLabelSize = 22;
constexpr int kWaveLabelOutline = 3;
constexpr gn::Vec2 kEssenceLabelPosition{875, 565};
constexpr const char* kNoBestTime = "59:59:99";

// A mode never finished has no best time to show.
std::string bestTimeText(int milliseconds) {
    return milliseconds > 0 ? stopwatchText(milliseconds) : kNoBestTime;
}

}  // namespace

void GameScene::initFont() {
    const int mode = gi_choiceStage;
    for (const LabelRow& row : kLabelRows) {
        if (row.mainModeOnly && mode != kMainMode) continue;
        gn::Node* node = nullptr;
        if (row.kind == LabelKind::Number) {
            node =
                gn::LabelAtlas::create({}, std::string(row.text), kNumberCellWidth, kNumberCellHeight, '0');
        } else {
            gn::Label* label = makeBattleLabel(std::string(row.text), fontList[kNumberFontIndex], row.size);
            label->enableOutline(row.outline, row.outlineWidth);
            node = label;
        }
        if (node) {
            node->setPosition(row.position);
            node->setAnchorPoint(row.anchor);
            node->setScale(row.scale);
            node->setVisible(!row.hidden);
            attach(parentNode(*this, row.parent), node, kLabelZ);
        }
        row.store(*this, 0, node);
    }
    if (gp_timeLabelRed) {
        std::vector<gn::FiniteTimeAction*> shake;
        for (const ShakeStep& step : kRedCountdownShake) {
            shake.push_back(gn::MoveTo::create(kShakeMoveSeconds, step.to));
            shake.push_back(gn::DelayTime::create(kShakeHoldSeconds));
        }
        gp_timeLabelRed->runAction(gn::RepeatForever::create(gn::Sequence::create(shake)));
    }

    auto makeWaveLabel = [this](const std::string& text) {
        gp_waveLabel = makeBattleLabel(text, fontList[gi_fontIndex], kWaveLabelSize);
        gp_waveLabel->setAnchorPoint(kLeft);
        gp_waveLabel->setPosition(kWaveLabelPosition);
        gp_waveLabel->enableOutline(kBlackOutline, kWaveLabelOutline);
        addChild(gp_waveLabel.get(), kLabelZ);
    };
    // Time attack and the tower count a stopwatch where the main mode shows its score.
    auto makeStopwatch = [this](bool visible) {
        if (!gp_scoreLabel) return;
        gp_scoreLabel->setString(stopwatchText(0));
        gp_scoreLabel->setAnchorPoint(kLeft);
        gp_scoreLabel->setPosition(kTimeAttackScorePosition);
        gp_scoreLabel->setVisible(visible);
    };
    if (mode == kMainMode) {
        makeWaveLabel(safeFormat("%d%s", {1, gs_text[kWaveTextSlot]}, kShortTextLimitBytes));
        if (gp_timeLabel) gp_timeLabel->setVisible(true);
        if (gp_bestLabel) gp_bestLabel->setString(std::to_string(LoadData("DB_Rank", 1)));
    } else if (mode <= kTimeAttackModeCeiling) {
        makeStopwatch(true);
        if (gp_bestLabel) gp_bestLabel->setString(bestTimeText(LoadData("DB_RankTime", mode)));
    } else {
        makeWaveLabel(std::to_string(mode - kTowerModeBase) + "F");
        makeStopwatch(false);
    }
    if (mode <= kTowerModeBase) {
        gp_essenceLabel =
            gn::LabelAtlas::create("0", "Common_NumberBlue.png", kNumberCellWidth, kNumberCellHeight, '0');
        if (gp_essenceLabel) {
            gp_essenceLabel->setPosition(kEssenceLabelPosition);
            gp_essenceLabel->setAnchorPoint(kLeft);
            gp_essenceLabel->setScale(0.45f);
            addChild(gp_essenceLabel.get(), kLabelZ);
        }
    }
}

}  // namespace gravenook
