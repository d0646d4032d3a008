/*
 * Builds one layer of sample nodes on the design surface and answers input on it.
 * DemoLayer::initWithLoad adds the nodes in order, so later ones come after earlier ones among the
 * layer's children, and it leaves out a node whose image, font or skeleton could not be created
 * instead of failing. The button's callback leads to buttonPressed, which works on reply_ and
 * counter_, two pointers set during that build. DemoApplication puts the layer in a scene, hands
 * it to the Director and stops or restarts the animation as the program goes to the background and
 * returns.
 */
#include "DemoScene.h"

#include "platform/actions/CompositeActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/json/Json.h"
#include "platform/resources/FileUtils.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Device.h"

#include <array>
#include <string>

namespace gn::host {
namespace {

constexpr const char* kTitleFont = "fonts/SeoulNamsanEB.otf";
constexpr float kTitleFontSize = 48.0f;
constexpr float kCaptionFontSize = 28.0f;
constexpr float kSmallFontSize = 18.0f;
constexpr float kSpinDegreesPerSecond = 90.0f;
constexpr float kSwaySeconds = 1.5f;
constexpr float kSwayPoints = 120.0f;

// Pairs a device language with the translation file that titleCaption reads for it.
struct TranslationFile {
    DeviceLanguage language;
    const char* file;
};
// The last entry doubles as the fallback in titleCaption, so Other has to stay at the end when a
// language is added.
constexpr std::array kTranslationFiles{
    TranslationFile{DeviceLanguage::Korean, "translationGN_kr.json"},
    TranslationFile{DeviceLanguage::Japanese, "translationGN_jp.json"},
    TranslationFile{DeviceLanguage::Other, "translationGN_en.json"},
};

// The title caption in the device's language: shows whether the asset folder was found.
std::string titleCaption() {
    const DeviceLanguage language = device().language();
    // Starts from the fallback file, so a language without an entry of its own gets
    // translationGN_en.json.
    const char* file = kTranslationFiles.back().file;
    for (const TranslationFile& entry : kTranslationFiles) {
        if (entry.language == language) file = entry.file;
    }
    const nlohmann::json root = json::parse(FileUtils::shared().getStringFromFile(file));
    const std::string caption = json::stringMember(json::child(root, "TITLE"), "Logo1");
    // An empty caption is replaced by a text naming the file, for example "(no translation file
    // translationGN_en.json)", so the failure can be read on the screen.
    return caption.empty() ? std::string("(no translation file ") + file + ")" : caption;
}

// Centres the text on `position` and hands the label to `parent`. The returned pointer is only
// borrowed, and null means nothing was added, so callers check it before styling the label.
Label* addLabel(Node* parent, const std::string& text, float size, Vec2 position) {
    Label* label = Label::createWithTTF(text, kTitleFont, size);
    if (!label) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

DemoLayer* DemoLayer::create() {
    return createWithLoad(0, 0, nullptr);
}

DemoLayer* DemoLayer::createWithLoad(int sprites, int labels, const char* spriteFile) {
    return makeAutoreleased<DemoLayer>(&DemoLayer::initWithLoad, sprites, labels, spriteFile);
}

// Fails only when the base layer does; every node after that is optional.
bool DemoLayer::initWithLoad(int sprites, int labels, const char* spriteFile) {
    if (!Layer::init()) return false;
    // Key events have to be switched on for this layer, or the back key would not reach
    // onKeyPressed.
    setKeyboardEnabled(true);
    const Size surface = Director::shared().getWinSize();

    if (Label* title = addLabel(this, "Gravenook", kTitleFontSize, {surface.width / 2, 580})) {
        title->enableOutline({40, 20, 90, 255}, 3);
    }
    if (Label* caption = addLabel(this, titleCaption(), kCaptionFontSize, {surface.width / 2, 520})) {
        caption->enableShadow({2, -2}, 1);
        caption->setTextColor({255, 230, 150, 255});
    }

    if (Sprite* marker = Sprite::create("Demo_Marker.png")) {
        marker->setPosition(DemoLayout::kMarkerCentre);
        addChild(marker);
    }
    if (Sprite* spinner = Sprite::create("Demo_Spinner.png")) {
        spinner->setPosition({surface.width / 2, 340});
        spinner->runAction(RepeatForever::create(RotateBy::create(1.0f, kSpinDegreesPerSecond)));
        addChild(spinner);
    }
    if (Sprite* sway = Sprite::create("Demo_Sway.png")) {
        // Starts half the sway left of the middle: on a surface 1136 wide it runs from x 508 to
        // 628 and back, 3 seconds a round. The two moves cancel out, so the repeats don't drift.
        sway->setPosition({surface.width / 2 - kSwayPoints / 2, 440});
        sway->setFlippedX(true);
        sway->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(kSwaySeconds, {kSwayPoints, 0}),
                                                   MoveBy::create(kSwaySeconds, {-kSwayPoints, 0}))));
        addChild(sway);
    }
    if (Sprite* reply = Sprite::create("Demo_Reply.png")) {
        reply->setPosition(DemoLayout::kReplyCentre);
        reply->setVisible(false);
        addChild(reply);
        // Stays null when the image could not be created; buttonPressed allows for that.
        reply_ = reply;
    }

    // Two separate sprites from one image, because the grey tint set on the pressed one must not
    // show on the normal one.
    Sprite* normal = Sprite::create("Demo_Button.png");
    Sprite* pressed = Sprite::create("Demo_Button.png");
    if (normal && pressed) {
        pressed->setColor({180, 180, 180});
        if (MenuItemSprite* button =
                MenuItemSprite::create(normal, pressed, [this](Ref*) { buttonPressed(); })) {
            button->setPosition(DemoLayout::kButtonCentre);
            addChild(Menu::create(button));
        }
    }
    counter_ = addLabel(this, "taps: 0", kSmallFontSize, {DemoLayout::kButtonCentre.x, 140});

    if (Sprite* fill = Sprite::create("Demo_Bar.png")) {
        if (ProgressTimer* bar = ProgressTimer::create(fill)) {
            bar->setType(ProgressTimer::Type::Bar);
            // The fill is anchored at the left edge and changes in width only, so 50 percent shows
            // the left half.
            bar->setMidpoint({0, 0.5f});
            bar->setBarChangeRate({1, 0});
            bar->setPercentage(50.0f);
            bar->setPosition({800, 120});
            addChild(bar);
        }
    }
    if (SkeletonNode* hero = SkeletonNode::createWithFile("Demo_Hero.json", "Demo_Hero.atlas", 0.5f)) {
        hero->setPosition({340, 60});
        hero->setAnimation(0, "idle", true);
        addChild(hero);
    }

    // Measurement load: a grid of sprites and a column of labels over the whole surface.
    constexpr int kColumns = 20;
    // A null spriteFile adds no sprites, whatever the count. Sprite 45 falls in column 5, row 2,
    // at (315, 152), turned 15 degrees with opacity 200. The opacity stays within 155 to 254, so
    // the cast to a byte loses nothing. Eleven rows, 220 sprites, have their centres inside a
    // height of 640; further ones land above it.
    for (int i = 0; i < sprites && spriteFile; ++i) {
        if (Sprite* sprite = Sprite::create(spriteFile)) {
            sprite->setPosition({40.0f + static_cast<float>(i % kColumns) * 55.0f,
                                 40.0f + static_cast<float>(i / kColumns) * 56.0f});
            sprite->setRotation(static_cast<float>(i % 4) * 15.0f);
            sprite->setOpacity(static_cast<std::uint8_t>(155 + i % 100));
            addChild(sprite);
        }
    }
    // Five labels to a row, filled from the bottom: label 7 goes to column 2, row 1, at (560, 90).
    for (int i = 0; i < labels; ++i) {
        addLabel(this, "Label " + std::to_string(i), kSmallFontSize,
                 {120.0f + static_cast<float>(i % 5) * 220.0f, 30.0f + static_cast<float>(i / 5) * 60.0f});
    }
    return true;
}

// Toggles the reply, so odd taps show it and even taps hide it. The count goes up first, so the
// label and the log both give the number including this tap.
void DemoLayer::buttonPressed() {
    ++taps_;
    if (reply_) reply_->setVisible(!reply_->isVisible());
    if (counter_) counter_->setString("taps: " + std::to_string(taps_));
    engineLog("Demo: button tapped (%d)", taps_);
}

void DemoLayer::onKeyPressed(KeyCode key, Event*) {
    // The back key leaves, as the game's exit does.
    if (key == KeyCode::Back) Director::shared().end();
}

// Null only when the scene itself cannot be created; without its layer the scene is still
// returned, empty.
Scene* createDemoScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (DemoLayer* layer = DemoLayer::create()) scene->addChild(layer);
    return scene;
}

// Returning false reports that there was no scene to run.
bool DemoApplication::applicationDidFinishLaunching() {
    Scene* scene = createDemoScene();
    if (!scene) return false;
    Director::shared().runWithScene(scene);
    return true;
}

// Paired with applicationWillEnterForeground, which starts the animation again.
void DemoApplication::applicationDidEnterBackground() {
    Director::shared().stopAnimation();
}

void DemoApplication::applicationWillEnterForeground() {
    Director::shared().startAnimation();
}

}  // namespace gn::host
