// The title's creation, its background loading and the screen it shows once ready.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/FrameAnimation.h"
#include "shell/LegacyStore.h"
#include "shell/Logo.h"
#include "shell/SaveStore.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"
#include "shell/TitleSheets.h"
#include "shell/TitleTexts.h"

#include <string>

namespace gravenook {
namespace {

constexpr gn::Vec2 kScreenCentre = gn::DesignSurface::kDesignCentre;
constexpr float kBackgroundScale = 1.25f;
constexpr float kSplashHoldSeconds = 1.8f;
constexpr float kSplashFadeSeconds = 0.7f;
constexpr float kLoadDelaySeconds = 0.1f;
constexpr float kLoadingFrameSeconds = 0.1f;
constexpr int kLoadingFrames = 6;

constexpr gn::Vec2 kVersionPosition{1070, 620};
constexpr float kVersionFontSize = 24;
constexpr gn::Vec2 kUpdateMenuPosition{1010, 541};
constexpr gn::Vec2 kLoadingPosition{568, 160};

struct TitleLabel {
    int slot;
    float size;
    gn::Vec2 position;
    int z;
    bool rightAligned;
};
constexpr TitleLabel kCaption{0, 40, {760, 263}, 1, false};
constexpr TitleLabel kFootLine{2, 22, {570, 51}, 1, false};
constexpr TitleLabel kUpdateNotice{1, 20, {995, 538}, 3, true};
constexpr gn::Vec2 kShadowOffset{2, -2};
constexpr int kShadowBlur = 1;

enum ZOrder { kZBackground = 0, kZTitle = 1, kZOverlay = 3 };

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

    const std::string font(fontList[static_cast<std::size_t>(gi_fontIndex)]);
    gn::Label* version = gn::Label::createWithTTF(std::string(kGameVersionText), font, kVersionFontSize);
    version->setPosition(kVersionPosition);
    addChild(version, kZOverlay);

    auto* update = gn::MenuItemSprite::createWithFiles("Tilte_Updata_Out.png", "Tilte_Updata_In.png",
                                                       [this](gn::Ref*) { UpdateLink(); });
    if (!update) gn::engineLog("Logo: the update button has no image");
    gp_updateMenu = gn::Menu::create(update);
    gp_updateMenu->setPosition(kUpdateMenuPosition);
    gp_updateMenu->setVisible(false);
    addChild(gp_updateMenu, kZOverlay);

    // Nothing reaches any listener until the title's texts are up: a touch during the splash
    // would otherwise start a game on a store the migration has not seen yet.
    setTouchEnabled(true);
    gn::Director::shared().getInput().setEnabled(false);
    setKeyboardEnabled(true);

    if (store.getBool(kMusicMutedKey, false)) gn::audio().setBackgroundMusicVolume(0.0f);
    if (store.getBool(kEffectsMutedKey, false)) gn::audio().setEffectsVolume(0.0f);

    gp_background = gn::Sprite::create("Tilte_Background.png");
    if (gp_background) {
        gp_background->setPosition(kScreenCentre);
        gp_background->setScale(kBackgroundScale);
        addChild(gp_background, kZBackground);
    } else {
        gn::engineLog("Logo: no title background");
    }

    if (gn::Sprite* splash = gn::Sprite::create("Intro.png")) {
        splash->setPosition(kScreenCentre);
        addChild(splash, kZOverlay);
        splash->runAction(gn::Sequence::create(gn::DelayTime::create(kSplashHoldSeconds),
                                               gn::FadeOut::create(kSplashFadeSeconds)));
    } else {
        gn::engineLog("Logo: no splash image");
    }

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

void Logo::addTitleLabel(const std::string& text, float size, gn::Vec2 position, int z, bool rightAligned) {
    const std::string font(fontList[static_cast<std::size_t>(gi_fontIndex)]);
    gn::Label* label = gn::Label::createWithTTF(text, font, size);
    if (rightAligned) {
        label->setAlignment(gn::TextHAlignment::Right);
        label->setAnchorPoint({1.0f, 0.5f});
    } else {
        label->setAlignment(gn::TextHAlignment::Center);
    }
    label->enableShadow(kShadowOffset, kShadowBlur);
    label->setPosition(position);
    addChild(label, z);
}

void Logo::TitleStart() {
    gp_loadingSprite = gn::Sprite::createWithSpriteFrameName("Title_Loading_01.png");
    if (gp_loadingSprite) {
        gp_loadingSprite->setPosition(kLoadingPosition);
        addChild(gp_loadingSprite, kZTitle);
        gn::Action* spin = loopingFrames("Title_Loading_%02d.png", 1, kLoadingFrames, kLoadingFrameSeconds);
        if (spin) gp_loadingSprite->runAction(spin);
    } else {
        gn::engineLog("Logo: no title animation frames");
    }

    for (const TitleLabel& row : {kCaption, kFootLine}) {
        addTitleLabel(textTable[static_cast<std::size_t>(row.slot)], row.size, row.position, row.z,
                      row.rightAligned);
    }
    // A newer version already reported: its notice goes beside the button. Reported later, the
    // button shows alone.
    if (gp_updateMenu->isVisible()) {
        addTitleLabel(textTable[static_cast<std::size_t>(kUpdateNotice.slot)], kUpdateNotice.size,
                      kUpdateNotice.position, kUpdateNotice.z, kUpdateNotice.rightAligned);
    }

    gn::Director::shared().getInput().setEnabled(true);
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
