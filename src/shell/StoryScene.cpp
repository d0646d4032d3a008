/*
 * Runs the prologue as a chain in which each step starts the next: init schedules loadImages,
 * whose texture batch calls initStart once the sheet is in, and initStart builds a hidden layer
 * and hands over to IntroStart. That shows the layer, starts the music and the skeleton, and sets
 * going the strips' bgLoop and the timer that ends the scene. Button and timer both leave through
 * menuCallback, which picks the next screen from the value under kStoryKey, so initStart has to
 * raise that value first.
 */
#include "shell/StoryScene.h"

#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"
#include "shell/ScreenRows.h"
#include "shell/ScreenScene.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

constexpr float kLoadDelaySeconds = 0.1f;
constexpr std::array<TextureSheet, 1> kSheet{{{"PrologSheet.png", "PrologSheet.plist"}}};

constexpr float kArtScale = 1.25f;
constexpr float kSkipScale = 0.85f;
constexpr std::uint8_t kSkipOpacity = 190;
constexpr gn::Vec2 kScreenCentre = gn::DesignSurface::kDesignCentre;
constexpr float kSkeletonTimeScale = 1.1f;  // the animation runs 10 % faster than authored

// The strips scroll a fixed step per frame, whatever the frame's length; a strip more than a
// surface width off screen jumps two widths back behind its partner.
constexpr float kStripStep = 2.0f;
constexpr float kStripWrap = 1136.0f;
constexpr float kStripJump = 2 * kStripWrap;

enum ZOrder { kZBack = 0, kZFront = 2 };

// The picture, the strips that scroll above and below it and the two bars, all at 1.25 times
// their size; the strips run from their left ends.
constexpr ImageRow prologueArt(std::string_view frameName, gn::Vec2 position, int z,
                               gn::Vec2 anchor = kCentreAnchor, bool flipY = false) {
    return {.art = frame(frameName),
            .position = position,
            .z = z,
            .anchor = anchor,
            .scale = kArtScale,
            .flipY = flipY};
}
constexpr ImageRow kBackground = prologueArt("Prolog_Background.png", kScreenCentre, kZBack);
// Both pairs start 1136 apart, with the spare strip on the side the row comes from: on the left
// for the upper pair, which moves right, and on the right for the lower pair, which moves left.
constexpr std::array kUpperStrips{
    prologueArt("Prolog_Up.png", {0, 600}, kZFront, kLeftAnchor),
    prologueArt("Prolog_Up.png", {-1136, 600}, kZFront, kLeftAnchor),
};
constexpr std::array kLowerStrips{
    prologueArt("Prolog_Down.png", {0, 40}, kZFront, kLeftAnchor),
    prologueArt("Prolog_Down.png", {1136, 40}, kZFront, kLeftAnchor),
};
constexpr std::array kBars{
    prologueArt("Prolog_Bar.png", {568, 17}, kZFront),
    prologueArt("Prolog_Bar.png", {568, 621}, kZFront, kCentreAnchor, true),
};

// The skip button, half transparent, at the top left corner.
constexpr ButtonRow kSkipButton{.tag = prologSkipTag,
                                .normal = frame("Prolog_Skip_Out.png"),
                                .pressed = frame("Prolog_Skip_In.png"),
                                .position = {89, 601},
                                .z = kZFront};

struct SkeletonFiles {
    int languageCode;
    const char* json;
    const char* atlas;
};
constexpr std::array<SkeletonFiles, 2> kLocalSkeletons{{
    {2, "Prolog_Ko.json", "Prolog_Ko.atlas"},
    {3, "Prolog_Ja.json", "Prolog_Ja.atlas"},
}};
// The code 1 is never compared: skeletonFor returns this row when no local row matches.
constexpr SkeletonFiles kEnglishSkeleton{1, "Prolog_En.json", "Prolog_En.atlas"};

const SkeletonFiles& skeletonFor(int languageCode) {
    for (const SkeletonFiles& files : kLocalSkeletons) {
        if (files.languageCode == languageCode) return files;
    }
    return kEnglishSkeleton;
}

// The tests are strict: a strip that reaches 1136 is left there, and the next frame's 1138 becomes
// -1134. Its partner is then at 2, so the distance of 1136 between them is kept.
float wrapped(float x) {
    if (x > kStripWrap) return x - kStripJump;
    if (x < -kStripWrap) return x + kStripJump;
    return x;
}

void flush(gn::SettingsStore& store) {
    flushSettings(store, "StoryScene");
}

}  // namespace

gn::Scene* StoryScene::createScene() {
    return screenScene<StoryScene>("StoryScene");
}

StoryScene* StoryScene::create() {
    return gn::makeAutoreleased<StoryScene>(&StoryScene::init);
}

// Nothing is built yet when this returns: the layer, the strips and the skeleton stay null until
// the batch completes.
bool StoryScene::init() {
    if (!gn::Layer::init()) return false;
    gi_storyMode = gn::settings().getInt(kStoryModeKey, 0);
    TransiationString();
    scheduleOnce(&StoryScene::loadImages, kLoadDelaySeconds);
    return true;
}

void StoryScene::TransiationString() {
    // The prologue has no texts: only the language of its animation.
    gi_languageCode = currentLanguage().languageCode;
    gn::engineLog("%s", kTextsLoadedLogLine);
}

void StoryScene::loadImages(float) {
    // The batch runs the build before this step, so the line is logged after initStart has
    // finished. Multiplying before dividing keeps the integer percentage from dropping to 0; with
    // one sheet it is 1 * 100 / 1 = 100.
    textureBatch.afterEachCompletion([](const TextureBatch& batch) {
        gn::engineLog("Image loaded: %d", batch.completed() * 100 / batch.target());
    });
    textureBatch.load(this, kSheet, [this] { initStart(); });
}

void StoryScene::initStart() {
    gp_prologLayer = gn::Layer::create();
    gp_prologLayer->setPosition(0, 0);
    addChild(gp_prologLayer, kZBack);
    gp_prologLayer->setVisible(false);

    gn::SettingsStore& store = gn::settings();
    // Only a value below 1 is raised, so a player further on keeps theirs. A first visit goes from
    // 0 to 1, which menuCallback answers with the battle; a stored 2 stays 2 and leads to the
    // lobby.
    if (store.getInt(kStoryKey, 0) < 1) {
        store.setInt(kStoryKey, 1);
        flush(store);
    }

    // A missing frame leaves an empty image in its place, so the strips still have a node to move.
    (void)addImage(gp_prologLayer, kBackground);
    for (std::size_t i = 0; i < kUpperStrips.size(); ++i)
        gp_upperStrip[i] = addImage(gp_prologLayer, kUpperStrips[i]);
    for (std::size_t i = 0; i < kLowerStrips.size(); ++i)
        gp_lowerStrip[i] = addImage(gp_prologLayer, kLowerStrips[i]);
    addImages(gp_prologLayer, kBars);

    gn::Menu* skip = addButton(gp_prologLayer, kSkipButton, [this](int tag) { menuCallback(tag); });
    // The scale goes to the button inside the menu, while the opacity is set on the menu and
    // reaches the button through the cascade.
    skip->getChildren().front()->setScale(kSkipScale);
    skip->setCascadeOpacityEnabled(true);
    skip->setOpacity(kSkipOpacity);
    gn::engineLog("StoryScene: built");

    IntroStart();
}

void StoryScene::IntroStart() {
    gn::audio().playBackgroundMusic("Story_BGM001.ogg", false);
    gp_prologLayer->setVisible(true);

    const SkeletonFiles& files = skeletonFor(gi_languageCode);
    gp_skeleton = gn::SkeletonNode::createWithFile(files.json, files.atlas, 1.0f);
    // Without a skeleton the prologue still runs: the strips, the timer and the skip button do not
    // depend on it.
    if (gp_skeleton) {
        gp_skeleton->setAnimation(0, "Prolog", false);
        gp_prologLayer->addChild(gp_skeleton, kZFront);
        gp_skeleton->setPosition(kScreenCentre);
        gp_skeleton->setTimeScale(kSkeletonTimeScale);
    }

    // The 73 s count from here, so loading takes nothing from them. The timer passes the skip
    // button's tag and takes the same way out, sound included.
    runAction(gn::Sequence::create(gn::DelayTime::create(kPrologueSeconds),
                                   gn::CallFunc::create([this] { menuCallback(prologSkipTag); })));
    schedule(&StoryScene::bgLoop);
}

// Needs the four strip nodes that initStart stores, so it is scheduled only at the end of the
// build.
void StoryScene::bgLoop(float) {
    for (std::size_t i = 0; i < gp_upperStrip.size(); ++i) {
        gn::Node* upper = gp_upperStrip[i];
        upper->setPosition(wrapped(upper->getPositionX() + kStripStep), upper->getPositionY());
        gn::Node* lower = gp_lowerStrip[i];
        lower->setPosition(wrapped(lower->getPositionX() - kStripStep), lower->getPositionY());
    }
}

void StoryScene::menuCallback(int tag) {
    if (tag != prologSkipTag) return;
    gn::audio().playEffect("IE01.wav", false, 1.0f, 0.0f, 1.0f);
    gn::SettingsStore& store = gn::settings();
    if (store.getInt(kStoryKey, 0) == 1) {
        // The tutorial battle picks its own music.
        goTo(Screen::Battle);
        return;
    }
    // Only the lobby path gets here: the battle path has returned with kStoryModeKey unchanged and
    // no new music started.
    store.setInt(kStoryModeKey, 0);
    flush(store);
    goTo(Screen::Lobby);
    gn::audio().playBackgroundMusic("BGM001.ogg", true);
}

void StoryScene::onExit() {
    gn::engineLog("EXIT");
    setKeyboardEnabled(false);
    gn::Director::shared().purgeCachedData();
    gn::Layer::onExit();
}

}  // namespace gravenook
