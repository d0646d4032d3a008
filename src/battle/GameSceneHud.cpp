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
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/Palette.h"
#include "shell/SafeFormat.h"
#include "shell/ScreenRows.h"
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
    Image,           // the shell's image row
    Button,          // the shell's button row: a one-button menu calling menuCallback with the tag
    Bar,             // a progress bar over the row's image, filled from its left end
    NumberMap,       // a character-map label of the row's image file, cells of `cells`
    Layer,           // an empty layer
    SecondItemBox,   // the item box image, locked unless two boxes were bought
    ItemIcons,       // the icons of the equipped items
    StageSkipOffer,  // built by buildStageSkipOffer
};

enum class Parent { Battle, KillIcon, Combo, PauseLayer };

enum class Motion { None, Spin, ReloadFrames, SkillSlotFrames };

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

constexpr int kHud = depth::kHud;
constexpr int kMarks = depth::kHudMarks;
constexpr int kPanels = depth::kPanels;
constexpr int kLabels = depth::kHudLabels;

// One row of the HUD: the shell's image or button row, or one of the HUD's own kinds placed as
// its image row says, with the parent it hangs on, the battles that build it, the entries one
// row makes and the member that keeps them. Every node is named after its image, and every
// button's menu after its tag ("menu5").
struct HudRow {
    Kind kind = Kind::Image;
    // A pattern with %02d or %d when count > 1 or number != 0.
    ImageRow image{};
    ButtonRow button{};
    Parent parent = Parent::Battle;
    When when = When::Always;
    bool hiddenOnTower = false;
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
constexpr HudRow kTimerPanel{.image = {frame("Main_Timer.png"), {506, 521}, kHud}, .when = When::MainMode};

// A button of the HUD: two sheet frames, the menu at the battle's origin and the button in place.
constexpr ButtonRow hudButton(int tag, std::string_view normal, std::string_view pressed, gn::Vec2 position,
                              int z) {
    ButtonRow row = frameButton(normal, pressed, position, tag, z);
    row.menuAtOrigin = true;
    return row;
}

constexpr std::array kUiRows{
    HudRow{.image = {file("null.png"), {}, kHud}, .count = 5, .keep = into<&GameScene::gp_spawner>},
    HudRow{.image = {frame("Play_BossBar.png"), {568, 583}, kHud}, .keep = into<&GameScene::gp_bossBar>},
    HudRow{.image = {frame("Play_NowBest.png"), {577, 550}, kHud}, .when = When::MainOrTimeAttack},
    kTimerPanel,
    HudRow{.kind = Kind::Bar,
           .image = {frame("Play_BossGauge%02d.png"), {568, 608}, kHud},
           .when = When::MainMode,
           .count = 5,
           .number = 1,
           .descending = true,
           .keep = into<&GameScene::gp_bossGauge>},
    HudRow{.image = {.art = frame("Play_X%d.png"), .position = {901, 608}, .z = kMarks, .hidden = true},
           .when = When::MainMode,
           .count = 3,
           .number = 2,
           .keep = into<&GameScene::gp_bossX>},
    HudRow{.kind = Kind::Bar,
           .image = {frame("Play_BossGauge04.png"), {568, 608}, kHud},
           .when = When::NormalTimeAttack,
           .keep = into<&GameScene::gp_bossGauge>},
    HudRow{.kind = Kind::Bar,
           .image = {frame("Play_BossGauge05.png"), {568, 608}, kHud},
           .when = When::OneBarModes,
           .keep = into<&GameScene::gp_bossGauge>},
    HudRow{.image = {.art = frame("Play_BossBarLight.png"),
                     .position = {0, 608},
                     .z = kMarks,
                     .anchor = kLeftAnchor,
                     .opacity = 0},
           .keep = into<&GameScene::gp_bossBarLight>},
    HudRow{.image = {frame("Play_X01.png"), {949, 60}, kHud}},
    HudRow{.image = {.art = frame("Play_X01.png"),
                     .position = {949, 60},
                     .z = kMarks,
                     .tint = palette::kRedTint,
                     .hidden = true},
           .keep = into<&GameScene::gp_ammoLow>},
    HudRow{.kind = Kind::NumberMap,
           .image = {file("Common_NumberBlue.png"), {940, 60}, kLabels, kRightAnchor, kAmmoNumberScale},
           .cells = kNumberCells,
           .keep = into<&GameScene::gp_ammoNumber>},
    HudRow{.kind = Kind::NumberMap,
           .image = {.art = file("Common_NumberRed.png"),
                     .position = {940, 60},
                     .z = kLabels,
                     .anchor = kRightAnchor,
                     .scale = kAmmoNumberScale,
                     .hidden = true},
           .cells = kNumberCells,
           .keep = into<&GameScene::gp_ammoNumberRed>},
    HudRow{.image = {frame("Play_Soul.png"), {412, 39}, kHud},
           .hiddenOnTower = true,
           .keep = into<&GameScene::gp_soulIcon>},
    HudRow{.image = {frame("play_key.png"), {422, 81}, kHud},
           .when = When::MainMode,
           .keep = into<&GameScene::gp_keyIcon>},
    HudRow{.image = {file("null.png"), {167, 606}, kHud}, .keep = into<&GameScene::gp_killIcon>},
    HudRow{.image = {frame("Play_Kill.png"), {}, kHud}, .parent = Parent::KillIcon},
    HudRow{.image = {file("null.png"), {1024, 438}, kHud, kCentreAnchor, kPoppedDownScale},
           .keep = into<&GameScene::gp_combo>},
    HudRow{.image = {frame("Play_Combo.png"), {}, kHud}, .parent = Parent::Combo},
    HudRow{.kind = Kind::NumberMap,
           .image = {file("Number_Combo.png"), {-5, 55}, kLabels},
           .parent = Parent::Combo,
           .cells = kComboCells,
           .keep = into<&GameScene::gp_comboNumber>},
    HudRow{.kind = Kind::NumberMap,
           .image = {file("Number_Score.png"), {50, -29}, kLabels, kRightAnchor},
           .parent = Parent::Combo,
           .cells = kScoreCells,
           .keep = into<&GameScene::gp_comboBonus>},
    HudRow{.image = {frame("Play_HpMpBar.png"), {554, 140}, kHud}},
    HudRow{.kind = Kind::Bar,
           .image = {frame("Play_HpGauge01.png"), {579, 152}, kHud},
           .keep = into<&GameScene::gp_hpGauge>},
    HudRow{.kind = Kind::Bar,
           .image = {frame("Play_MpGauge.png"), {579, 128}, kHud},
           .keep = into<&GameScene::gp_mpGauge>},
    HudRow{.kind = Kind::Button,
           .button =
               hudButton(GameScene::kPauseTag, "Play_Pause_Out.png", "Play_Pause_In.png", {1081, 597}, kHud)},
    HudRow{.kind = Kind::StageSkipOffer},
    HudRow{
        .image = {.art = frame("Play_Shock%02d.png"), .position = kStatusIconsAt, .z = kHud, .hidden = true},
        .count = 4,
        .number = 1,
        .dx = kStatusIconStep,
        .keep = into<&GameScene::gp_status>},
    HudRow{.image = {frame("Play_Essence01.png"), {843, 565}, kHud}, .when = When::MainMode},
    HudRow{.image = {frame("Play_Essence02.png"), {843, 565}, kHud}, .when = When::TimeAttack},
    HudRow{.image = {frame("Play_Reload01_In.png"), {1028, 88}, kHud}},
    HudRow{.image = {frame("Play_Reload01_Out.png"), {1028, 88}, kHud},
           .keep = into<&GameScene::gp_reloadButton>},
    HudRow{.image = {frame("Play_Auto01.png"), {904, 125}, kHud},
           .hiddenOnTower = true,
           .keep = into<&GameScene::gp_autoButton>},
    HudRow{.image = {.art = frame("Play_Auto02.png"), .position = {904, 125}, .z = kHud, .hidden = true},
           .motion = Motion::Spin,
           .keep = into<&GameScene::gp_autoOn>},
    HudRow{.image = {.art = frame("Play_Reload02_01.png"), .position = {1028, 88}, .z = kHud, .hidden = true},
           .motion = Motion::ReloadFrames,
           .keep = into<&GameScene::gp_reloadAni>},
    HudRow{.image = {frame("Play_Jump_In.png"), {108, 89}, kHud}},
    HudRow{.image = {frame("Play_Jump_Out.png"), {108, 89}, kHud}, .keep = into<&GameScene::gp_jumpButton>},
    // The skill button shows the hero's own skill; its dimmed copy is the backdrop.
    HudRow{.image = {.art = frame("Play_Skill%02d.png"),
                     .position = {334, 62},
                     .z = kHud,
                     .tint = palette::kDimmedTint},
           .number = kHeroNumber},
    HudRow{.image = {frame("Play_Skill%02d.png"), {334, 62}, kHud},
           .number = kHeroNumber,
           .keep = into<&GameScene::gp_skillButton>},
    HudRow{.image = {.art = frame("Play_Skill11.png"),
                     .position = {228, 62},
                     .z = kHud,
                     .tint = palette::kDimmedTint}},
    HudRow{.image = {frame("Play_Skill11.png"), {228, 62}, kHud}, .keep = into<&GameScene::gp_boosterButton>},
    HudRow{.image = {frame("Play_SkillSlotEffect01.png"), {334, 62}, kHud},
           .motion = Motion::SkillSlotFrames,
           .keep = into<&GameScene::gp_skillSlot>},
    HudRow{.image = {frame("Play_SkillSlotEffect01.png"), {228, 62}, kHud},
           .motion = Motion::SkillSlotFrames,
           .keep = into<&GameScene::gp_boosterSlot>},
    HudRow{.image = {frame("Play_ItemBox.png"), {685, 62}, kHud}, .when = When::MainOrTimeAttack},
    HudRow{.kind = Kind::SecondItemBox,
           .image = {frame("Play_ItemBox.png"), {785, 62}, kHud},
           .when = When::MainOrTimeAttack},
    HudRow{.kind = Kind::ItemIcons,
           .image = {frame("Play_ItemEquip%02d.png"), {685, 62}, kHud},
           .when = When::MainOrTimeAttack,
           .count = 2,
           .dx = 100,
           .keep = into<&GameScene::gp_itemIcon>},
    HudRow{.kind = Kind::Layer,
           .image = {.z = kPanels, .hidden = true},
           .keep = into<&GameScene::gp_pauseLayer>},
    HudRow{.image = {.art = frame("Play_Background_Black.png"),
                     .z = kPanels,
                     .anchor = kBottomLeftAnchor,
                     .scale = kDimmerScale,
                     .opacity = kDimmerOpacity},
           .parent = Parent::PauseLayer,
           .keep = into<&GameScene::gp_blackBg>},
    HudRow{
        .image =
            {file("Play_PauseBackground.png"), {0, -35}, kPanels, kBottomLeftAnchor, kPauseBackgroundScale},
        .parent = Parent::PauseLayer,
        .keep = into<&GameScene::gp_pauseBg>},
    HudRow{.kind = Kind::Button,
           .button = hudButton(GameScene::kQuitTag, "Play_PauseQuit_Out.png", "Play_PauseQuit_In.png",
                               {273, 230}, kPanels),
           .parent = Parent::PauseLayer},
    HudRow{.kind = Kind::Button,
           .button = hudButton(GameScene::kResumeTag, "Play_PauseUnpause_Out.png", "Play_PauseUnpause_In.png",
                               {568, 230}, kPanels),
           .parent = Parent::PauseLayer},
    // Retry restarts a main-mode battle only; elsewhere a battle costs keys to enter.
    HudRow{.kind = Kind::Button,
           .button = hudButton(GameScene::kRetryTag, "Play_PauseRetry_Out.png", "Play_PauseRetry_In.png",
                               {862, 230}, kPanels),
           .parent = Parent::PauseLayer},
    HudRow{.image = {frame("Play_Lock.png"), {862, 230}, kPanels},
           .parent = Parent::PauseLayer,
           .when = When::NotMainMode},
    HudRow{.image = {.art = frame("Play_LockOn.png"), .z = kHud, .opacity = 0},
           .count = 10,
           .keep = into<&GameScene::gp_lockOn>},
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

// A character-map label of the character map `map`, placed as `look` says.
gn::Node* addNumberMap(gn::Node* parent, const ImageRow& look, const std::string& map, Cells cells,
                       const std::string& text) {
    gn::LabelAtlas* numbers = gn::LabelAtlas::create(text, map, cells.width, cells.height, '0');
    if (!numbers) return nullptr;
    applyRow(*numbers, look);
    return attach(parent, numbers, look.z);
}

void addHudButton(GameScene& scene, const HudRow& row) {
    gn::Menu* menu =
        addButton(parentNode(scene, row.parent), row.button, [&scene](int tag) { scene.menuCallback(tag); });
    if (row.button.tag == GameScene::kRetryTag) menu->setEnabled(scene.battleMode().isMain());
    menu->setName(numbered("menu%d", row.button.tag));
}

// The node of one entry of a row, the image `image` placed as `look` says; null where the entry
// has nothing to show.
gn::Node* addEntry(GameScene& scene, const HudRow& row, int entry, const ImageRow& look,
                   const std::string& image) {
    gn::Node* parent = parentNode(scene, row.parent);
    switch (row.kind) {
        case Kind::Image:
            return addImage(parent, look, image);
        case Kind::SecondItemBox:
            return addImage(parent, look,
                            scene.gf_itemBox >= 2 ? image : std::string("Play_ItemBoxLock.png"));
        case Kind::ItemIcons: {
            // An empty slot has no icon; the entry stays null.
            const int item = scene.gi_itemSlot[static_cast<std::size_t>(entry)];
            return item != 0 ? addImage(parent, look, numbered(image.c_str(), item)) : nullptr;
        }
        case Kind::Bar: {
            gn::ProgressTimer* bar = gn::ProgressTimer::create(makeImage(look.art.from, image));
            if (!bar) return nullptr;
            bar->setType(gn::ProgressTimer::Type::Bar);
            bar->setMidpoint({0, 0.5f});
            bar->setBarChangeRate({1, 0});
            bar->setPercentage(gn::ProgressTimer::kMaxPercent);
            applyRow(*bar, look);
            return attach(parent, bar, look.z);
        }
        case Kind::NumberMap:
            return addNumberMap(parent, look, image, row.cells, {});
        case Kind::Layer: {
            gn::Layer* layer = gn::Layer::create();
            applyRow(*layer, look);
            return attach(parent, layer, look.z);
        }
        case Kind::Button:
        case Kind::StageSkipOffer:
            return nullptr;
    }
    return nullptr;
}

void buildRow(GameScene& scene, const HudRow& row) {
    if (row.kind == Kind::Button) {
        addHudButton(scene, row);
        return;
    }
    const BattleMode mode = scene.battleMode();
    for (int n = 0; n < row.count; ++n) {
        const int entry = row.descending ? row.count - 1 - n : n;
        std::string image(row.image.art.name);
        if (row.number > 0) image = numbered(image.c_str(), entry + row.number);
        if (row.number == kHeroNumber) image = numbered(image.c_str(), scene.gi_valtrixNum);

        ImageRow look = row.image;
        look.position.x += row.dx * static_cast<float>(entry);
        look.hidden = look.hidden || (row.hiddenOnTower && mode.isTower());
        gn::Node* node = addEntry(scene, row, entry, look, image);
        if (node) {
            node->setName(image);
            if (gn::Action* motion = motionOf(row.motion)) node->runAction(motion);
        }
        if (row.keep) row.keep(scene, entry, node);
    }
}

// The stage-skip offer: its button over the middle of the screen, hidden until offered, and the
// price on the button.
constexpr int kStageSkipFirstPrice = GameScene::kStageSkipPrice[1];
constexpr ButtonRow kStageSkipButton{.tag = GameScene::kStageSkipTag,
                                     .normal = frame("Play_StageSkip.png"),
                                     .pressed = frame("Play_StageSkip.png"),
                                     .position = gn::DesignSurface::kDesignCentre,
                                     .z = depth::kOverlays,
                                     .hidden = true,
                                     .menuAtOrigin = true};
constexpr LabelRow kStageSkipPriceLabel{Font::Number,     18,           {140, 31}, kLeftAnchor,
                                        depth::kOverlays, kBlackOutline};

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
    gp_stageSkip = addButton(this, kStageSkipButton, [this](int tag) { menuCallback(tag); });
    gp_stageSkip->setName("stageSkip");
    gn::Node* button = gp_stageSkip->getChildren().front().get();
    gp_stageSkipPrice =
        addLabel(button, kStageSkipPriceLabel, std::to_string(kStageSkipFirstPrice), gi_fontIndex);
    // The later stages' offers come with the stage change.
    if (stageSkipAffordable(1)) offerStageSkip(kStageSkipFirstPrice);
}

namespace {

// One label of the HUD: the shell's text label with its start text, or a number map of the
// character map its image row names (cells of kNumberCells), with the parent it hangs on, the
// battles that build it and the member that keeps it.
struct HudLabel {
    LabelRow text{};
    ImageRow numbers{};
    std::string_view start{};  // a number map's start text
    Parent parent = Parent::Battle;
    When when = When::Always;
    Keep keep = nullptr;
};

constexpr LabelRow hudText(float size, gn::Vec2 position, gn::Vec2 anchor, Edge edge,
                           std::string_view text = {}) {
    return {.font = Font::Number,
            .size = size,
            .position = position,
            .anchor = anchor,
            .z = kLabels,
            .edge = edge,
            .text = text};
}

// The countdown, blue and, under 11 seconds, red; the mode's set-up shows the one it starts with.
constexpr LabelRow countdown(gn::Color4B colour) {
    return {.font = Font::Number,
            .size = 48,
            .position = {568, 515},
            .z = kLabels,
            .edge = outline(colour, 2),
            .scale = kCountdownScale,
            .hidden = true,
            .text = "60"};
}

// Every label of the battle, in build order; the mode's texts are set after (initFont).
constexpr std::array kLabelRows{
    HudLabel{.numbers = {file("Common_NumberRed.png"), {-30, 0}, kLabels, kRightAnchor, kCounterScale},
             .parent = Parent::KillIcon,
             .keep = into<&GameScene::gp_killLabel>},
    HudLabel{.text = hudText(18, {540, 572}, kRightAnchor, kBlueOutline, "0"),
             .keep = into<&GameScene::gp_scoreLabel>},
    HudLabel{.text = hudText(18, {595, 572}, kLeftAnchor, outline(palette::kRed)),
             .keep = into<&GameScene::gp_bestLabel>},
    HudLabel{.numbers = {file("Common_NumberBlue.png"), {426, 38}, kLabels, kLeftAnchor, kCounterScale},
             .keep = into<&GameScene::gp_soulLabel>},
    HudLabel{.numbers = {file("Common_NumberBlue.png"), {447, 85}, kLabels, kLeftAnchor, kCounterScale},
             .when = When::MainMode,
             .keep = into<&GameScene::gp_keyLabel>},
    HudLabel{.text = hudText(15, {110, 588}, kTopLeftAnchor, kBlackOutline),
             .keep = into<&GameScene::gp_missionLabel>},
    HudLabel{.text = countdown(palette::kBlue), .keep = into<&GameScene::gp_timeLabel>},
    HudLabel{.text = countdown(palette::kRed), .keep = into<&GameScene::gp_timeLabelRed>},
    // The main mode's wave, the tower's floor, in the language's font.
    HudLabel{.text = {Font::Text, 22, {945, 607}, kLeftAnchor, kLabels, outline(palette::kBlack, 3)},
             .when = When::WaveLine,
             .keep = into<&GameScene::gp_waveLabel>},
    HudLabel{.numbers = {file("Common_NumberBlue.png"), {875, 565}, kLabels, kLeftAnchor, kCounterScale},
             .start = "0",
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

}  // namespace

void GameScene::initFont() {
    const BattleMode mode = battleMode();
    for (const HudLabel& row : kLabelRows) {
        if (!builds(row.when, mode)) continue;
        gn::Node* parent = parentNode(*this, row.parent);
        gn::Node* node = row.numbers.art.name.empty()
                             ? addLabel(parent, row.text, std::string(row.text.text), gi_fontIndex)
                             : addNumberMap(parent, row.numbers, std::string(row.numbers.art.name),
                                            kNumberCells, std::string(row.start));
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
        gp_scoreLabel->setAnchorPoint(kLeftAnchor);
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
