// Both stage screens' frame: the background and the texts when the screen is made, the three
// textures loaded 0.1 s later, and on the third completion the build in its fixed order (the
// screen's data, its nodes, its labels with the key counter, its first details). Touches and
// the back key only work once the build has switched them on. Leaving purges the caches.
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"
#include "shell/SceneNodes.h"
#include "shell/ScreenRows.h"
#include "stages/StageSelect.h"

#include <array>

namespace gravenook {
namespace {

constexpr float kLoadDelaySeconds = 0.1f;
constexpr gn::Vec2 kScreenCentre{568, 320};
constexpr float kBackgroundScale = 1.25f;
// The background lies under everything at 1, buttons at 2, and the counter at 4. Nodes with the
// same z draw in the order they were added, so the order of the build also decides what covers
// what.
constexpr int kBackgroundZ = 1;
constexpr int kButtonZ = 2;
constexpr int kLabelZ = 4;
// Marks the one slide slideScrollLayer may cancel, so other actions on the layer keep running.
constexpr int kScrollSlideTag = 7;

// The key shop's sheet and the confirmation's, after the screen's own title sheet.
constexpr TextureSheet kKeyShopSheet{"StageKeyShop.png", "StageKeyShop.plist"};
constexpr TextureSheet kCheckSheet{"Common_Check.png", "Common_Check.plist"};

constexpr ButtonRow kBackButton{.tag = StageSelect::kBackTag,
                                .normal = frame("Stage_Back_Out.png"),
                                .pressed = frame("Stage_Back_In.png"),
                                .position = {101, 587},
                                .z = kButtonZ,
                                .named = true};
constexpr ButtonRow kPlayButton{.tag = StageSelect::kPlayTag,
                                .normal = frame("Stage_Play_Out.png"),
                                .pressed = frame("Stage_Play_In.png"),
                                .position = {792, 103},
                                .z = kButtonZ,
                                .named = true};
constexpr ButtonRow kKeyShopButton{.tag = StageSelect::kKeyShopTag,
                                   .normal = frame("Stage_Cash_Out.png"),
                                   .pressed = frame("Stage_Cash_In.png"),
                                   .position = {390, 59},
                                   .z = kButtonZ,
                                   .named = true};

// The key counter: the blue number font, glyphs 56 x 36 from "0", at under half size.
constexpr const char* kKeyDigits = "Common_NumberBlue.png";
constexpr int kKeyDigitWidth = 56;
constexpr int kKeyDigitHeight = 36;
// A digit comes out 56 x 0.45 = 25.2 points wide, so a count of 120 takes 75.6.
constexpr float kKeyCountScale = 0.45f;
constexpr gn::Vec2 kKeyCountPosition{498, 57};

}  // namespace

// The text table gets its full size here, before any text is loaded. The kind is kept by reference
// and must outlive the screen, which a namespace-scope constant does.
StageSelect::StageSelect(const StageFrameKind& kind)
    : gs_text(static_cast<std::size_t>(kind.textSlots)), kind_(kind) {}

StageSelect::~StageSelect() = default;

void StageSelect::SaveData(const std::string& name, int value, int index) {
    SaveStore().save(name, value, index, 0);
}

int StageSelect::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, 0);
}

// Has to run before any label is made: the builds read both gs_text and gi_fontIndex.
void StageSelect::TransiationString() {
    gi_fontIndex = loadTextTable(kind_.texts, gs_text).fontIndex;
}

bool StageSelect::init() {
    if (!gn::Layer::init()) return false;
    TransiationString();
    addImage(this, {.art = file(kind_.background),
                    .position = kScreenCentre,
                    .z = kBackgroundZ,
                    .scale = kBackgroundScale});
    scheduleOnce(&StageSelect::loadImages, kLoadDelaySeconds);
    return true;
}

// Until the batch calls back, gp_scrollLayer, gp_keyLabel and the other node members are still
// null.
void StageSelect::loadImages(float /*dt*/) {
    const std::array<TextureSheet, 3> textures{
        {{kind_.titleTexture, kind_.titleSheet}, kKeyShopSheet, kCheckSheet}};
    textureBatch.load(this, textures, [this] { build(); });
}

void StageSelect::build() {
    gi_choiceStage = 0;
    // Comes before the nodes because the card build locks by gi_openStage: with 3 open, stages 4
    // to 8 are tinted and get the lock mark.
    initData();
    initStart();
    initFont();
    // Needs the labels initFont has just made and the choice reset to 0 above.
    afterBuild();
    gn::engineLog("%s: built", kind_.screen);
}

void StageSelect::initFont() {
    initScreenFont();
    gi_keyCount = LoadData("DB_KEY", 0);
    gn::LabelAtlas* keys =
        gn::LabelAtlas::create(std::to_string(gi_keyCount), kKeyDigits, kKeyDigitWidth, kKeyDigitHeight, '0');
    // Without the digit image the screen carries on with no counter and gp_keyLabel stays null;
    // gi_keyCount is already set.
    if (!keys) return;
    keys->setAnchorPoint(kLeftAnchor);
    keys->setPosition(kKeyCountPosition);
    keys->setScale(kKeyCountScale);
    gp_keyLabel = gn::RefPtr<gn::LabelAtlas>(attach(this, keys, kLabelZ));
}

// Every button built here goes through menuCallback, so its popup guards and the leaving check
// apply to them all.
std::function<void(int)> StageSelect::buttonPress() {
    return [this](int tag) { menuCallback(tag); };
}

void StageSelect::addBackButton() {
    addButton(this, kBackButton, buttonPress());
}

void StageSelect::addPlayButton() {
    addButton(this, kPlayButton, buttonPress());
}

void StageSelect::addKeyShopButton() {
    addButton(this, kKeyShopButton, buttonPress());
}

// Must run before the cards are added to it. Its x is also the drag offset: with the layer at
// -449, a touch at 260 falls on strip x 709, the second page's card.
void StageSelect::addScrollLayer(int z) {
    gn::Layer* layer = attach(this, gn::Layer::create(), z);
    layer->setPosition({0, 0});
    gp_scrollLayer = gn::RefPtr<gn::Layer>(layer);
}

// The ease starts fast and slows into the target: a 0.25 s slide over 449 points has covered about
// 317 of them at half time.
void StageSelect::slideScrollLayer(gn::Vec2 target, float seconds) {
    gp_scrollLayer->stopActionByTag(kScrollSlideTag);
    gn::Action* slide = gn::EaseSineOut::create(gn::MoveTo::create(seconds, target));
    // The tag goes on the outer eased action, since that is the one the layer runs and the next
    // call looks up.
    slide->setTag(kScrollSlideTag);
    gp_scrollLayer->runAction(slide);
}

// Call it only after addScrollLayer: the time-attack touch handlers use gp_scrollLayer without a
// null check.
void StageSelect::enableInput() {
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

// Acts exactly like the back button: it leaves even with the key shop open, and does nothing once
// a next screen is chosen.
void StageSelect::onKeyReleased(gn::KeyCode key, gn::Event* event) {
    gn::Layer::onKeyReleased(key, event);
    if (key == gn::KeyCode::Back) menuCallback(kBackTag);
}

void StageSelect::onExit() {
    setKeyboardEnabled(false);
    gn::Director::shared().purgeCachedData();
    gn::Layer::onExit();
}

}  // namespace gravenook
