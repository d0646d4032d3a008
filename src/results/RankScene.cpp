// Making the records screen and leaving it: the background at once, the texts, and 0.1 s later
// the one sheet whose completion builds the pages (RankScenePages.cpp); the page buttons, the
// back button and the back key.
#include "results/RankScene.h"

#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/ResultNodes.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"

#include <array>

namespace gravenook {
namespace {

constexpr const char* kScreen = "RankScene";
constexpr ImageRow kBackground = picture(file("Data_Background.png"), {568, 320}, 1, 1.25f);
constexpr float kLoadDelaySeconds = 0.1f;
constexpr std::array<TextureSheet, 1> kSheet{{{"RankSheet.png", "RankSheet.plist"}}};

// Tells the lobby it is entered again from another screen.
constexpr const char* kPageSound = "IE01.wav";
constexpr const char* kBackSound = "IE02.wav";

}  // namespace

RankScene::RankScene() = default;

RankScene::~RankScene() = default;

gn::Scene* RankScene::createScene() {
    return screenScene<RankScene>(kScreen);
}

RankScene* RankScene::create() {
    return gn::makeAutoreleased<RankScene>(&RankScene::init);
}

int RankScene::LoadData(const std::string& name, int index) {
    return SaveStore().load(name, index, gi_choice);
}

bool RankScene::init() {
    if (!gn::Layer::init()) return false;
    (void)addImage(this, kBackground);
    scheduleOnce(&RankScene::loadImages, kLoadDelaySeconds);
    TransiationString();
    return true;
}

void RankScene::loadImages(float /*dt*/) {
    textureBatch.load(this, kSheet, [this] {
        initStart();
        gn::engineLog("RankScene: built");
    });
}

void RankScene::TransiationString() {
    gi_fontIndex = loadTextTable(recordsTextSections, gs_text).fontIndex;
}

void RankScene::menuCallback(int tag) {
    switch (tag) {
        case kRankingTag:
        case kProfileTag:
            // Choosing the page already shown only plays the sound.
            if (gp_rankLayer) gp_rankLayer->setVisible(tag == kRankingTag);
            if (gp_profileLayer) gp_profileLayer->setVisible(tag == kProfileTag);
            gn::audio().playEffect(kPageSound);
            break;
        case kBackTag: {
            gn::audio().playEffect(kBackSound);
            gn::SettingsStore& plain = gn::settings();
            plain.setBool(kLobbyStartKey, true);
            flushSettings(plain, kScreen);
            goTo(Screen::Lobby);
            break;
        }
        default:
            break;
    }
}

void RankScene::onKeyReleased(gn::KeyCode key, gn::Event* event) {
    gn::Layer::onKeyReleased(key, event);
    if (key == gn::KeyCode::Back) menuCallback(kBackTag);
}

void RankScene::onExit() {
    setKeyboardEnabled(false);
    gn::Director::shared().purgeCachedData();
    gn::Layer::onExit();
}

}  // namespace gravenook
