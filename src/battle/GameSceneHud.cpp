// The battle's head-up display, built once when the screen is built: bars, counters, buttons,
// the pause panel and the stage-skip offer by initUiSprite, then the labels by initFont. Both
// lay out from the tables below, in table order, because elements of equal depth are drawn in
// the order they were added. A row names the member that keeps its node, if any.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/Palette.h"
#include "shell/SafeFormat.h"
#include "shell/TextTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace gravenook {
namespace {

// The status icons' row: the first place, and the step to the next.
constexpr gn::Vec2 kStatusIconsAt{115, 155};
constexpr float kStatusIconStep = 40;

// Which battles build an element; both tables filter by it.
enum class When {
    Always,
    MainMode,
    MainOrTimeAttack,  // every mode up to 99
    TimeAttack,        // 1 to 99
    NormalTimeAttack,  // the odd time-attack modes
    OneBarModes,       // every mode but the main mode and the normal time-attack maps
    NotMainMode,
    WaveLine,  // the main mode's wave and the tower's floor
};

bool builds(When when, BattleMode mode) {
    switch (when) {
        case When::Always:
            return true;
        case When::MainMode:
            return mode.isMain();
        case When::MainOrTimeAttack:
            return !mode.isTower();
        case When::TimeAttack:
            return mode.isTimeAttack();
        case When::NormalTimeAttack:
            return mode.isNormalTimeAttack();
        case When::OneBarModes:
            return !mode.isMain() && !mode.isNormalTimeAttack();
        case When::NotMainMode:
            return !mode.isMain();
        case When::WaveLine:
            return mode.isMain() || mode.isTower();
    }
    return false;
}

// Where a built node is kept: the scene member `Member`, or its entry `entry` when the member is
// an array. The row's kind makes the node; a node of another type than the member's is a fault
// of the table and leaves the member null.
template <typename Held>
struct Pointee;
template <typename T>
struct Pointee<gn::RefPtr<T>> {
    using type = T;
};

using Keep = void (*)(GameScene& scene, int entry, gn::Node* node);

template <auto Member>
void into(GameScene& scene, int entry, gn::Node* node) {
    auto& member = scene.*Member;
    using Held = std::remove_reference_t<decltype(member)>;
    if constexpr (requires { typename Pointee<Held>::type; }) {
        member = dynamic_cast<typename Pointee<Held>::type*>(node);
    } else {
        using Element = typename Held::value_type;
        member[static_cast<std::size_t>(entry)] = dynamic_cast<typename Pointee<Element>::type*>(node);
    }
}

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

// The character cells of the number maps, in texture pixels.
struct Cells {
    int width = 0;
    int height = 0;
};
constexpr Cells kNumberCells{56, 36};  // the blue and red numbers
constexpr Cells kComboCells{79, 58};
constexpr Cells kScoreCells{23, 18};

constexpr float kAmmoNumberScale = 0.55f;
constexpr float kCounterScale = 0.45f;
constexpr float kPoppedDownScale = 0.0f;  // the combo pop-up, until a combo scales it up
constexpr float kDimmerScale = 10.0f;     // the dimmer's small image over the whole screen
constexpr float kPauseBackgroundScale = 1.25f;
constexpr float kCountdownScale = 0.7f;
constexpr std::uint8_t kDimmerOpacity = 180;

struct HudRow {
    Kind kind = Kind::Frame;
    std::string_view image{};  // a pattern with %02d or %d when count > 1 or number != 0
    std::string_view pressed{};
    int tag = 0;
    gn::Vec2 position{};
    gn::Vec2 anchor = kCentre;
    int z = depth::kHud;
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
    int number = 0;           // the first entry's number in the image pattern; -1 the hero kind
    float dx = 0.0f;          // between entries
    bool descending = false;  // entries made from the last down to the first
    Cells cells{};
    Keep keep = nullptr;
};

constexpr int kHeroNumber = -1;

// The countdown's panel. The main mode's HUD has it; a timed tower floor adds it once its
// mission is loaded (buildTimerPanel).
constexpr HudRow kTimerPanel{.image = "Main_Timer.png", .position = {506, 521}, .when = When::MainMode};

constexpr std::array kUiRows{
    HudRow{.kind = Kind::File, .image = "null.png", .count = 5, .keep = into<&GameScene::gp_spawner>},
    HudRow{.image = "Play_BossBar.png", .position = {568, 583}, .keep = into<&GameScene::gp_bossBar>},
    HudRow{.image = "Play_NowBest.png", .position = {577, 550}, .when = When::MainOrTimeAttack},
    kTimerPanel,
    HudRow{.kind = Kind::Bar,
           .image = "Play_BossGauge%02d.png",
           .position = {568, 608},
           .when = When::MainMode,
           .count = 5,
           .number = 1,
           .descending = true,
           .keep = into<&GameScene::gp_bossGauge>},
    HudRow{.image = "Play_X%d.png",
           .position = {901, 608},
           .z = depth::kHudMarks,
           .when = When::MainMode,
           .hidden = true,
           .count = 3,
           .number = 2,
           .keep = into<&GameScene::gp_bossX>},
    HudRow{.kind = Kind::Bar,
           .image = "Play_BossGauge04.png",
           .position = {568, 608},
           .when = When::NormalTimeAttack,
           .keep = into<&GameScene::gp_bossGauge>},
    HudRow{.kind = Kind::Bar,
           .image = "Play_BossGauge05.png",
           .position = {568, 608},
           .when = When::OneBarModes,
           .keep = into<&GameScene::gp_bossGauge>},
    HudRow{.image = "Play_BossBarLight.png",
           .position = {0, 608},
           .anchor = kLeft,
           .z = depth::kHudMarks,
           .transparent = true,
           .keep = into<&GameScene::gp_bossBarLight>},
    HudRow{.image = "Play_X01.png", .position = {949, 60}},
    HudRow{.image = "Play_X01.png",
           .position = {949, 60},
           .z = depth::kHudMarks,
           .hidden = true,
           .colour = palette::kRedTint,
           .keep = into<&GameScene::gp_ammoLow>},
    HudRow{.kind = Kind::NumberLabel,
           .image = "Common_NumberBlue.png",
           .position = {940, 60},
           .anchor = kRight,
           .z = depth::kHudLabels,
           .scale = kAmmoNumberScale,
           .cells = kNumberCells,
           .keep = into<&GameScene::gp_ammoNumber>},
    HudRow{.kind = Kind::NumberLabel,
           .image = "Common_NumberRed.png",
           .position = {940, 60},
           .anchor = kRight,
           .z = depth::kHudLabels,
           .hidden = true,
           .scale = kAmmoNumberScale,
           .cells = kNumberCells,
           .keep = into<&GameScene::gp_ammoNumberRed>},
    HudRow{.image = "Play_Soul.png",
           .position = {412, 39},
           .hiddenOnTower = true,
           .keep = into<&GameScene::gp_soulIcon>},
    HudRow{.image = "play_key.png",
           .position = {422, 81},
           .when = When::MainMode,
           .keep = into<&GameScene::gp_keyIcon>},
    HudRow{.kind = Kind::File,
           .image = "null.png",
           .position = {167, 606},
           .keep = into<&GameScene::gp_killIcon>},
    HudRow{.image = "Play_Kill.png", .parent = Parent::KillIcon},
    HudRow{.kind = Kind::File,
           .image = "null.png",
           .position = {1024, 438},
           .scale = kPoppedDownScale,
           .keep = into<&GameScene::gp_combo>},
    HudRow{.image = "Play_Combo.png", .parent = Parent::Combo},
    HudRow{.kind = Kind::NumberLabel,
           .image = "Number_Combo.png",
           .position = {-5, 55},
           .z = depth::kHudLabels,
           .parent = Parent::Combo,
           .cells = kComboCells,
           .keep = into<&GameScene::gp_comboNumber>},
    HudRow{.kind = Kind::NumberLabel,
           .image = "Number_Score.png",
           .position = {50, -29},
           .anchor = kRight,
           .z = depth::kHudLabels,
           .parent = Parent::Combo,
           .cells = kScoreCells,
           .keep = into<&GameScene::gp_comboBonus>},
    HudRow{.image = "Play_HpMpBar.png", .position = {554, 140}},
    HudRow{.kind = Kind::Bar,
           .image = "Play_HpGauge01.png",
           .position = {579, 152},
           .keep = into<&GameScene::gp_hpGauge>},
    HudRow{.kind = Kind::Bar,
           .image = "Play_MpGauge.png",
           .position = {579, 128},
           .keep = into<&GameScene::gp_mpGauge>},
    HudRow{.kind = Kind::Button,
           .image = "Play_Pause_Out.png",
           .pressed = "Play_Pause_In.png",
           .tag = GameScene::kPauseTag,
           .position = {1081, 597}},
    HudRow{.kind = Kind::StageSkipOffer},
    HudRow{.image = "Play_Shock%02d.png",
           .position = kStatusIconsAt,
           .hidden = true,
           .count = 4,
           .number = 1,
           .dx = kStatusIconStep,
           .keep = into<&GameScene::gp_status>},
    HudRow{.image = "Play_Essence01.png", .position = {843, 565}, .when = When::MainMode},
    HudRow{.image = "Play_Essence02.png", .position = {843, 565}, .when = When::TimeAttack},
    HudRow{.image = "Play_Reload01_In.png", .position = {1028, 88}},
    HudRow{
        .image = "Play_Reload01_Out.png", .position = {1028, 88}, .keep = into<&GameScene::gp_reloadButton>},
    HudRow{.image = "Play_Auto01.png",
           .position = {904, 125},
           .hiddenOnTower = true,
           .keep = into<&GameScene::gp_autoButton>},
    HudRow{.image = "Play_Auto02.png",
           .position = {904, 125},
           .hidden = true,
           .motion = Motion::Spin,
           .keep = into<&GameScene::gp_autoOn>},
    HudRow{.image = "Play_Reload02_01.png",
           .position = {1028, 88},
           .hidden = true,
           .motion = Motion::ReloadFrames,
           .keep = into<&GameScene::gp_reloadAni>},
    HudRow{.image = "Play_Jump_In.png", .position = {108, 89}},
    HudRow{.image = "Play_Jump_Out.png", .position = {108, 89}, .keep = into<&GameScene::gp_jumpButton>},
    // The skill button shows the hero's own skill; its dimmed copy is the backdrop.
    HudRow{.image = "Play_Skill%02d.png",
           .position = {334, 62},
           .colour = palette::kDimmedTint,
           .number = kHeroNumber},
    HudRow{.image = "Play_Skill%02d.png",
           .position = {334, 62},
           .number = kHeroNumber,
           .keep = into<&GameScene::gp_skillButton>},
    HudRow{.image = "Play_Skill11.png", .position = {228, 62}, .colour = palette::kDimmedTint},
    HudRow{.image = "Play_Skill11.png", .position = {228, 62}, .keep = into<&GameScene::gp_boosterButton>},
    HudRow{.image = "Play_SkillSlotEffect01.png",
           .position = {334, 62},
           .motion = Motion::SkillSlotFrames,
           .keep = into<&GameScene::gp_skillSlot>},
    HudRow{.image = "Play_SkillSlotEffect01.png",
           .position = {228, 62},
           .motion = Motion::SkillSlotFrames,
           .keep = into<&GameScene::gp_boosterSlot>},
    HudRow{.image = "Play_ItemBox.png", .position = {685, 62}, .when = When::MainOrTimeAttack},
    HudRow{.kind = Kind::SecondItemBox,
           .image = "Play_ItemBox.png",
           .position = {785, 62},
           .when = When::MainOrTimeAttack},
    HudRow{.kind = Kind::ItemIcons,
           .image = "Play_ItemEquip%02d.png",
           .position = {685, 62},
           .when = When::MainOrTimeAttack,
           .count = 2,
           .dx = 100,
           .keep = into<&GameScene::gp_itemIcon>},
    HudRow{.kind = Kind::Layer, .z = depth::kPanels, .hidden = true, .keep = into<&GameScene::gp_pauseLayer>},
    HudRow{.image = "Play_Background_Black.png",
           .anchor = kBottomLeft,
           .z = depth::kPanels,
           .parent = Parent::PauseLayer,
           .scale = kDimmerScale,
           .opacity = kDimmerOpacity,
           .keep = into<&GameScene::gp_blackBg>},
    HudRow{.kind = Kind::File,
           .image = "Play_PauseBackground.png",
           .position = {0, -35},
           .anchor = kBottomLeft,
           .z = depth::kPanels,
           .parent = Parent::PauseLayer,
           .scale = kPauseBackgroundScale,
           .keep = into<&GameScene::gp_pauseBg>},
    HudRow{.kind = Kind::Button,
           .image = "Play_PauseQuit_Out.png",
           .pressed = "Play_PauseQuit_In.png",
           .tag = GameScene::kQuitTag,
           .position = {273, 230},
           .z = depth::kPanels,
           .parent = Parent::PauseLayer},
    HudRow{.kind = Kind::Button,
           .image = "Play_PauseUnpause_Out.png",
           .pressed = "Play_PauseUnpause_In.png",
           .tag = GameScene::kResumeTag,
           .position = {568, 230},
           .z = depth::kPanels,
           .parent = Parent::PauseLayer},
    // Retry restarts a main-mode battle only; elsewhere a battle costs keys to enter.
    HudRow{.kind = Kind::Button,
           .image = "Play_PauseRetry_Out.png",
           .pressed = "Play_PauseRetry_In.png",
           .tag = GameScene::kRetryTag,
           .position = {862, 230},
           .z = depth::kPanels,
           .parent = Parent::PauseLayer},
    HudRow{.image = "Play_Lock.png",
           .position = {862, 230},
           .z = depth::kPanels,
           .parent = Parent::PauseLayer,
           .when = When::NotMainMode},
    HudRow{.image = "Play_LockOn.png", .transparent = true, .count = 10, .keep = into<&GameScene::gp_lockOn>},
};

constexpr float kSpinDegrees = -180.0f;
constexpr float kSpinSeconds = 0.5f;
constexpr float kFrameSeconds = 0.1f;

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

gn::Action* motionOf(Motion motion) {
    switch (motion) {
        case Motion::None:
            return nullptr;
        case Motion::Spin:
            return gn::RepeatForever::create(gn::RotateBy::create(kSpinSeconds, kSpinDegrees));
        case Motion::ReloadFrames:
            return loopingFrames("Play_Reload02_%02d.png", 1, 2, kFrameSeconds);
        case Motion::SkillSlotFrames:
            return loopingFrames("Play_SkillSlotEffect%02d.png", 1, 4, kFrameSeconds);
    }
    return nullptr;
}

gn::Menu* buttonMenu(GameScene& scene, const HudRow& row) {
    const int tag = row.tag;
    gn::MenuItemSprite* item =
        gn::MenuItemSprite::create(gn::Sprite::createWithSpriteFrameName(std::string(row.image)),
                                   gn::Sprite::createWithSpriteFrameName(std::string(row.pressed)),
                                   [&scene, tag](gn::Ref*) { scene.menuCallback(tag); });
    if (item) {
        item->setTag(tag);
        item->setPosition(row.position);
    }
    gn::Menu* menu = gn::Menu::create(item);
    if (tag == GameScene::kRetryTag) menu->setEnabled(scene.battleMode().isMain());
    menu->setName(numbered("menu%d", tag));
    return menu;
}

// The node of one entry of a row; null where the art is missing or the entry has nothing to show.
gn::Node* makeNode(GameScene& scene, const HudRow& row, int entry, const std::string& image) {
    switch (row.kind) {
        case Kind::Frame:
            return gn::Sprite::createWithSpriteFrameName(image);
        case Kind::File:
            return gn::Sprite::create(image);
        case Kind::SecondItemBox:
            return gn::Sprite::createWithSpriteFrameName(scene.gf_itemBox >= 2 ? image
                                                                               : "Play_ItemBoxLock.png");
        case Kind::ItemIcons: {
            // An empty slot has no icon; the entry stays null.
            const int item = scene.gi_itemSlot[static_cast<std::size_t>(entry)];
            return item != 0
                       ? gn::Sprite::createWithSpriteFrameName(numbered(std::string(row.image).c_str(), item))
                       : nullptr;
        }
        case Kind::Bar: {
            gn::ProgressTimer* bar = gn::ProgressTimer::create(gn::Sprite::createWithSpriteFrameName(image));
            if (!bar) return nullptr;
            bar->setType(gn::ProgressTimer::Type::Bar);
            bar->setMidpoint({0, 0.5f});
            bar->setBarChangeRate({1, 0});
            bar->setPercentage(gn::ProgressTimer::kMaxPercent);
            return bar;
        }
        case Kind::NumberLabel:
            return gn::LabelAtlas::create({}, image, row.cells.width, row.cells.height, '0');
        case Kind::Button:
            return buttonMenu(scene, row);
        case Kind::Layer:
            return gn::Layer::create();
        case Kind::StageSkipOffer:
            return nullptr;
    }
    return nullptr;
}

void buildRow(GameScene& scene, const HudRow& row) {
    const BattleMode mode = scene.battleMode();
    for (int n = 0; n < row.count; ++n) {
        const int entry = row.descending ? row.count - 1 - n : n;
        std::string image(row.image);
        if (row.number > 0) image = numbered(image.c_str(), entry + row.number);
        if (row.number == kHeroNumber) image = numbered(image.c_str(), scene.gi_valtrixNum);

        gn::Node* node = makeNode(scene, row, entry, image);
        if (row.kind == Kind::Button) {
            // A menu keeps its own name and lays out its item itself.
            attach(parentNode(scene, row.parent), node, row.z);
            continue;
        }
        if (node) {
            node->setName(image);
            if (row.kind != Kind::Layer) {
                node->setPosition(row.position + gn::Vec2{row.dx * static_cast<float>(entry), 0});
                node->setAnchorPoint(row.anchor);
            }
            node->setScale(row.scale);
            node->setVisible(!row.hidden && !(row.hiddenOnTower && mode.isTower()));
            node->setOpacity(row.transparent ? 0 : row.opacity);
            if (!(row.colour == gn::colors::kWhite)) node->setColor(row.colour);
            if (gn::Action* motion = motionOf(row.motion)) node->runAction(motion);
            attach(parentNode(scene, row.parent), node, row.z);
        }
        if (row.keep) row.keep(scene, entry, node);
    }
}

// The stage-skip offer: the price, when the offer blinks and for how long.
constexpr int kStageSkipFirstPrice = GameScene::kStageSkipPrice[1];
constexpr gn::Vec2 kStageSkipPricePosition{140, 31};
constexpr float kStageSkipPriceSize = 18;

}  // namespace

void GameScene::initUiSprite() {
    for (const HudRow& row : kUiRows) {
        if (!builds(row.when, battleMode())) continue;
        if (row.kind == Kind::StageSkipOffer) {
            buildStageSkipOffer();
        } else {
            buildRow(*this, row);
        }
    }
    if (battleMode().isMain()) {
        // The fifth bar is the next boss's, empty until it comes; the icon counts bars left.
        if (gp_bossGauge[4]) gp_bossGauge[4]->setPercentage(0);
        if (gp_bossX[2]) gp_bossX[2]->setVisible(true);
    }
}

void GameScene::buildTimerPanel() {
    buildRow(*this, kTimerPanel);
}

void GameScene::buildStageSkipOffer() {
    if (!battleMode().isMain() || gi_tutorial == 1) return;
    gn::MenuItemSprite* item =
        gn::MenuItemSprite::create(gn::Sprite::createWithSpriteFrameName("Play_StageSkip.png"),
                                   gn::Sprite::createWithSpriteFrameName("Play_StageSkip.png"),
                                   [this](gn::Ref*) { menuCallback(kStageSkipTag); });
    gp_stageSkip = gn::Menu::create(item);
    gp_stageSkip->setName("stageSkip");
    gp_stageSkip->setVisible(false);
    addChild(gp_stageSkip.get(), depth::kOverlays);
    if (item) {
        item->setTag(kStageSkipTag);
        item->setPosition(gn::DesignSurface::kDesignCentre);
        gp_stageSkipPrice = makeBattleLabel(std::to_string(kStageSkipFirstPrice), fontList[kNumberFontIndex],
                                            kStageSkipPriceSize);
        gp_stageSkipPrice->enableOutline(palette::kBlack, 1);
        gp_stageSkipPrice->setAnchorPoint(kLeft);
        gp_stageSkipPrice->setPosition(kStageSkipPricePosition);
        item->addChild(gp_stageSkipPrice.get(), depth::kOverlays);
    }
    // The later stages' offers come with the stage change.
    if (stageSkipAffordable(1)) offerStageSkip(kStageSkipFirstPrice);
}

namespace {

enum class LabelKind { Text, Number };
enum class Font { Number, Battle };  // the number font, or the font of the player's language

struct LabelRow {
    LabelKind kind = LabelKind::Text;
    std::string_view text{};  // the start text
    std::string_view map{};   // number labels: the character map, cells of kNumberCells
    Font font = Font::Number;
    float size = 18;
    gn::Vec2 position{};
    gn::Vec2 anchor = kCentre;
    Parent parent = Parent::Battle;
    gn::Color4B outline{};
    int outlineWidth = 0;
    float scale = 1.0f;
    bool hidden = false;
    When when = When::Always;
    Keep keep = nullptr;
};

// Every label of the battle, in build order; the mode's texts are set after (initFont).
constexpr std::array kLabelRows{
    LabelRow{.kind = LabelKind::Number,
             .map = "Common_NumberRed.png",
             .position = {-30, 0},
             .anchor = kRight,
             .parent = Parent::KillIcon,
             .scale = kCounterScale,
             .keep = into<&GameScene::gp_killLabel>},
    LabelRow{.text = "0",
             .position = {540, 572},
             .anchor = kRight,
             .outline = palette::kBlue,
             .outlineWidth = 1,
             .keep = into<&GameScene::gp_scoreLabel>},
    LabelRow{.position = {595, 572},
             .anchor = kLeft,
             .outline = palette::kRed,
             .outlineWidth = 1,
             .keep = into<&GameScene::gp_bestLabel>},
    LabelRow{.kind = LabelKind::Number,
             .map = "Common_NumberBlue.png",
             .position = {426, 38},
             .anchor = kLeft,
             .scale = kCounterScale,
             .keep = into<&GameScene::gp_soulLabel>},
    LabelRow{.kind = LabelKind::Number,
             .map = "Common_NumberBlue.png",
             .position = {447, 85},
             .anchor = kLeft,
             .scale = kCounterScale,
             .when = When::MainMode,
             .keep = into<&GameScene::gp_keyLabel>},
    LabelRow{.size = 15,
             .position = {110, 588},
             .anchor = kTopLeft,
             .outline = palette::kBlack,
             .outlineWidth = 1,
             .keep = into<&GameScene::gp_missionLabel>},
    LabelRow{.text = "60",
             .size = 48,
             .position = {568, 515},
             .outline = palette::kBlue,
             .outlineWidth = 2,
             .scale = kCountdownScale,
             .hidden = true,
             .keep = into<&GameScene::gp_timeLabel>},
    LabelRow{.text = "60",
             .size = 48,
             .position = {568, 515},
             .outline = palette::kRed,
             .outlineWidth = 2,
             .scale = kCountdownScale,
             .hidden = true,
             .keep = into<&GameScene::gp_timeLabelRed>},
    // The main mode's wave, the tower's floor.
    LabelRow{.font = Font::Battle,
             .size = 22,
             .position = {945, 607},
             .anchor = kLeft,
             .outline = palette::kBlack,
             .outlineWidth = 3,
             .when = When::WaveLine,
             .keep = into<&GameScene::gp_waveLabel>},
    LabelRow{.kind = LabelKind::Number,
             .text = "0",
             .map = "Common_NumberBlue.png",
             .position = {875, 565},
             .anchor = kLeft,
             .scale = kCounterScale,
             .when = When::MainOrTimeAttack,
             .keep = into<&GameScene::gp_essenceLabel>},
};

// The red countdown shakes under 11 seconds: four short hops, for ever.
struct ShakeStep {
    gn::Vec2 to;
};
constexpr std::array kRedCountdownShake{ShakeStep{{565, 520}}, ShakeStep{{568, 517}}, ShakeStep{{571, 520}},
                                        ShakeStep{{568, 520}}};
constexpr float kShakeMoveSeconds = 0.01f;
constexpr float kShakeHoldSeconds = 0.05f;

constexpr gn::Vec2 kTimeAttackScorePosition{400, 572};
constexpr const char* kNoBestTime = "59:59:99";

// A mode never finished has no best time to show.
std::string bestTimeText(int milliseconds) {
    return milliseconds > 0 ? stopwatchText(milliseconds) : kNoBestTime;
}

gn::Node* makeLabel(const GameScene& scene, const LabelRow& row) {
    if (row.kind == LabelKind::Number) {
        return gn::LabelAtlas::create(std::string(row.text), std::string(row.map), kNumberCells.width,
                                      kNumberCells.height, '0');
    }
    const int font = row.font == Font::Battle ? scene.gi_fontIndex : kNumberFontIndex;
    gn::Label* label = makeBattleLabel(std::string(row.text), fontList[font], row.size);
    label->enableOutline(row.outline, row.outlineWidth);
    return label;
}

}  // namespace

void GameScene::initFont() {
    const BattleMode mode = battleMode();
    for (const LabelRow& row : kLabelRows) {
        if (!builds(row.when, mode)) continue;
        gn::Node* node = makeLabel(*this, row);
        if (node) {
            node->setPosition(row.position);
            node->setAnchorPoint(row.anchor);
            node->setScale(row.scale);
            node->setVisible(!row.hidden);
            attach(parentNode(*this, row.parent), node, depth::kHudLabels);
        }
        row.keep(*this, 0, node);
    }
    if (gp_timeLabelRed) {
        std::vector<gn::FiniteTimeAction*> shake;
        for (const ShakeStep& step : kRedCountdownShake) {
            shake.push_back(gn::MoveTo::create(kShakeMoveSeconds, step.to));
            shake.push_back(gn::DelayTime::create(kShakeHoldSeconds));
        }
        gp_timeLabelRed->runAction(gn::RepeatForever::create(gn::Sequence::create(shake)));
    }

    // Time attack and the tower count a stopwatch where the main mode shows its score.
    auto makeStopwatch = [this](bool visible) {
        if (!gp_scoreLabel) return;
        gp_scoreLabel->setString(stopwatchText(0));
        gp_scoreLabel->setAnchorPoint(kLeft);
        gp_scoreLabel->setPosition(kTimeAttackScorePosition);
        gp_scoreLabel->setVisible(visible);
    };
    if (mode.isMain()) {
        if (gp_waveLabel) {
            gp_waveLabel->setString(safeFormat("%d%s", {1, gs_text[kWaveTextSlot]}, kShortTextLimitBytes));
        }
        if (gp_timeLabel) gp_timeLabel->setVisible(true);
        if (gp_bestLabel) gp_bestLabel->setString(std::to_string(LoadData("DB_Rank", 1)));
    } else if (!mode.isTower()) {
        makeStopwatch(true);
        if (gp_bestLabel) gp_bestLabel->setString(bestTimeText(LoadData("DB_RankTime", gi_choiceStage)));
    } else {
        if (gp_waveLabel) gp_waveLabel->setString(std::to_string(mode.towerFloor()) + "F");
        makeStopwatch(false);
    }
}

void GameScene::showStatusIcon(std::size_t icon) {
    gn::Sprite* sprite = icon < gp_status.size() ? gp_status[icon].get() : nullptr;
    if (!sprite) return;
    const auto shown = std::count_if(gp_status.begin(), gp_status.end(),
                                     [](const auto& each) { return each && each->isVisible(); });
    sprite->setPosition(kStatusIconsAt + gn::Vec2{kStatusIconStep * static_cast<float>(shown), 0});
    sprite->setVisible(true);
}

void GameScene::hideStatusIcon(std::size_t icon) {
    if (gn::Sprite* sprite = icon < gp_status.size() ? gp_status[icon].get() : nullptr)
        sprite->setVisible(false);
}

}  // namespace gravenook
