// The title's creation, its background loading and the screen it shows once ready.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/FrameAnimation.h"
#include "shell/LegacyStore.h"
#include "shell/Logo.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRows.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"
#include "shell/TitleSheets.h"
#include "shell/TitleTexts.h"

#include <string>

namespace gravenook {
namespace {

constexpr gn::Vec2 kScreenCentre = gn::DesignSurface::kDesignCentre;
constexpr float kSplashHoldSeconds = 1.8f;
constexpr float kSplashFadeSeconds = 0.7f;
constexpr float kLoadDelaySeconds = 0.1f;
constexpr float kLoadingFrameSeconds = 0.1f;
constexpr int kLoadingFrames = 6;

enum ZOrder { kZBackground = 0, kZTitle = 1, kZOverlay = 3 };

constexpr LabelRow kVersion{Font::Text, 24, {1070, 620}, kCentreAnchor, kZOverlay};
// The update button shows once the version check reports a newer version.
constexpr ButtonRow kUpdateButton{.tag = gn::Node::kInvalidTag,
                                  .normal = file("Tilte_Updata_Out.png"),
                                  .pressed = file("Tilte_Updata_In.png"),
                                  .position = {1010, 541},
                                  .z = kZOverlay,
                                  .hidden = true};
constexpr ImageRow kBackground{file("Tilte_Background.png"), kScreenCentre, kZBackground, kCentreAnchor,
                               1.25f};
constexpr ImageRow kSplash{file("Intro.png"), kScreenCentre, kZOverlay};
constexpr ImageRow kLoading{frame("Title_Loading_01.png"), {568, 160}, kZTitle};

// The title's texts, each in the language's font with a black shadow: the caption and the foot
// line, and the notice beside the update button.
constexpr std::array<ScreenRow, 2> kTitleTexts{
    LabelRow{.size = 40,
             .position = {760, 263},
             .z = kZTitle,
             .edge = kShadow,
             .align = gn::TextHAlignment::Center,
             .slot = 0},
    LabelRow{.size = 22,
             .position = {570, 51},
             .z = kZTitle,
             .edge = kShadow,
             .align = gn::TextHAlignment::Center,
             .slot = 2},
};
constexpr std::array<ScreenRow, 1> kUpdateNotice{
    LabelRow{.size = 20,
             .position = {995, 538},
             .anchor = kRightAnchor,
             .z = kZOverlay,
             .edge = kShadow,
             .align = gn::TextHAlignment::Right,
             .slot = 1},
};

}  // namespace

gn::Scene* Logo::createScene() {
    return screenScene<Logo>("Logo");
}

Logo* Logo::create() {
    return gn::makeAutoreleased<Logo>(&Logo::init);
}

bool Logo::init() {
    if (!gn::Layer::init()) return false;
    gn::SettingsStore& store = gn::settings();
    store.setBool(kLogoStartKey, false);
    flushSettings(store, "Logo");

    TransiationString();
    gi_version = kGameVersion;

    (void)addLabel(this, kVersion, std::string(kGameVersionText), gi_fontIndex);
    gp_updateMenu = addButton(this, kUpdateButton, [this](int) { UpdateLink(); });

    // Nothing reaches any listener until the title's texts are up: a touch during the splash
    // would otherwise start a game on a store the migration has not seen yet.
    setTouchEnabled(true);
    gn::Director::shared().getInput().setEnabled(false);
    setKeyboardEnabled(true);

    if (store.getBool(kMusicMutedKey, false)) gn::audio().setBackgroundMusicVolume(0.0f);
    if (store.getBool(kEffectsMutedKey, false)) gn::audio().setEffectsVolume(0.0f);

    gp_background = addImage(this, kBackground);
    addImage(this, kSplash)
        ->runAction(gn::Sequence::create(gn::DelayTime::create(kSplashHoldSeconds),
                                         gn::FadeOut::create(kSplashFadeSeconds)));

    gs_legacyKeySource = std::string(legacyKeyMaterial().source);

    gn::audio().playBackgroundMusic("BGM001.ogg", true);
    setTimeVerData();
    scheduleOnce(&Logo::loadImages, kLoadDelaySeconds);
    return true;
}

void Logo::TransiationString() {
    const LanguageFile& language = loadTextTable(titleTextSections, textTable);
    gi_fontIndex = language.fontIndex;
}

void Logo::loadImages(float) {
    // A sheet that failed to load still counts: the title goes on with what it has.
    textureBatch.load(this, kTitleSheets, [this] {
        isHaveSaveFile();
        TitleStart();
    });
}

void Logo::TitleStart() {
    gp_loadingSprite = addImage(this, kLoading);
    if (gn::Action* spin = loopingFrames("Title_Loading_%02d.png", 1, kLoadingFrames, kLoadingFrameSeconds))
        gp_loadingSprite->runAction(spin);

    const RowContext title{.fontIndex = gi_fontIndex, .texts = textTable};
    addRows(this, kTitleTexts, title);
    // A newer version already reported: its notice goes beside the button. Reported later, the
    // button shows alone.
    if (gp_updateMenu->isVisible()) addRows(this, kUpdateNotice, title);

    gn::Director::shared().getInput().setEnabled(true);
    gn::engineLog("Logo: built");
}

void Logo::onExit() {
    // Only the game's own listeners go; the engine's stay. The sheets stay cached for the lobby.
    gn::Node* root = this;
    while (root->getParent()) root = root->getParent();
    gn::Director::shared().getInput().removeAllEventListeners(root);
    setKeyboardEnabled(false);
    // Left before its texts were up (the app is closing): the next screen must not inherit the
    // input gate.
    if (!textureBatch.built()) gn::Director::shared().getInput().setEnabled(true);
    gn::Layer::onExit();
}

}  // namespace gravenook
