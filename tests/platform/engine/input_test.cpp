// Touch and key delivery: menus claim and swallow, hidden menus and disabled items take nothing,
// priority by drawing order, all-at-once delivery, switching input off, removing listeners.
#include "platform/engine/Director.h"
#include "platform/engine/InputDispatcher.h"
#include "platform/engine/KeyCodes.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Sprite.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

// Writes one line for each call it receives, not for each touch, so the journal shows how touches
// were grouped as well as the order in which listeners were served. The journal belongs to the
// test and must outlive the layer.
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create(std::vector<std::string>* journal, const std::string& name) {
        auto* layer = new RecordingLayer;
        layer->init();
        layer->journal_ = journal;
        layer->name_ = name;
        layer->setTouchEnabled(true);
        layer->setKeyboardEnabled(true);
        layer->autorelease();
        return layer;
    }
    void onTouchesBegan(const std::vector<Touch*>& touches, Event*) override { record("began", touches); }
    void onTouchesMoved(const std::vector<Touch*>& touches, Event*) override { record("moved", touches); }
    void onTouchesEnded(const std::vector<Touch*>& touches, Event*) override { record("ended", touches); }
    void onKeyPressed(KeyCode key, Event*) override {
        journal_->push_back(name_ + " down " + std::to_string(static_cast<int>(key)));
    }
    void onKeyReleased(KeyCode key, Event*) override {
        journal_->push_back(name_ + " up " + std::to_string(static_cast<int>(key)));
    }

private:
    // Touches delivered together share a line: ids 2 and 3 beginning at once give "layer began 2
    // 3", while two separate calls would give two lines.
    void record(const char* phase, const std::vector<Touch*>& touches) {
        std::string line = name_ + " " + phase;
        for (Touch* t : touches) line += " " + std::to_string(t->getId());
        journal_->push_back(line);
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// One button in a menu in a recording layer, all feeding the same journal. The node pointers are
// borrowed: the scene tree keeps the nodes alive, so a test that removes one must not use its
// pointer again.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.registerImage("button.png", {100, 50});
        scene_ = engine_.runScene(Scene::create());
        layer_ = RecordingLayer::create(&journal_, "layer");
        scene_->addChild(layer_);
        item_ = MenuItemSprite::createWithFiles("button.png", "button.png", [this](Ref* sender) {
            journal_.push_back("item " + std::to_string(static_cast<MenuItem*>(sender)->getTag()));
        });
        item_->setTag(5);
        item_->setPosition(200, 200);  // covers 150..250 × 175..225
        menu_ = Menu::create(item_);
        layer_->addChild(menu_);
    }

    testing::EngineHarness engine_;
    std::vector<std::string> journal_;
    Scene* scene_ = nullptr;
    RecordingLayer* layer_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSprite* item_ = nullptr;
};

TEST_F(Input, MenuSwallowsTheTouchItClaimsAndOtherTouchesReachTheLayerTogether) {
    // The three touches arrive as one batch. The menu takes touch 1 out of it and the layer gets
    // the remaining two in a single call.
    Director::shared().getInput().touchesBegan({{1, {200, 200}}, {2, {600, 100}}, {3, {700, 100}}});
    // Touch 1 has moved by 5 points but is still inside the item, so releasing it counts as a
    // press. The menu is served before the layer, which puts "item 5" ahead of "layer ended".
    Director::shared().getInput().touchesEnded({{1, {205, 205}}, {2, {600, 100}}, {3, {700, 100}}});
    EXPECT_EQ(journal_, (std::vector<std::string>{"layer began 2 3", "item 5", "layer ended 2 3"}));
}

TEST_F(Input, HiddenMenusAndDisabledItemsTakeNothing) {
    struct Row {
        const char* name;
        bool menuVisible, itemEnabled, itemVisible, menuEnabled;
    };
    const Row rows[] = {
        {"hidden menu", false, true, true, true},
        {"disabled item", true, false, true, true},
        {"hidden item", true, true, false, true},
        {"disabled menu", true, true, true, false},
    };
    // Each row sets all four switches, so nothing carries over from the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        journal_.clear();
        menu_->setVisible(row.menuVisible);
        menu_->setEnabled(row.menuEnabled);
        item_->setEnabled(row.itemEnabled);
        item_->setVisible(row.itemVisible);
        engine_.tap({200, 200}, 1);
        // An item or menu that is off does not merely stay silent, it leaves the touch unclaimed,
        // and the layer behind receives both phases.
        EXPECT_EQ(journal_, (std::vector<std::string>{"layer began 1", "layer ended 1"}));
    }
}

TEST_F(Input, TheTopmostEnabledItemUnderTheTouchTakesItThroughTheMenusTransform) {
    // A second item over the first, turned a quarter about its centre so it covers 175..225 ×
    // 150..250; the menu scaled about the surface's centre and moved.
    auto* over = MenuItemSprite::createWithFiles("button.png", "button.png",
                                                 [this](Ref*) { journal_.push_back("item over"); });
    over->setPosition(200, 200);
    over->setRotation(90);
    menu_->addChild(over);
    // Added last and centred on both items, so a search for the topmost child meets it first and
    // must pass over it, because it is not a menu item.
    Label* caption = Label::createWithTTF("not an item", "", 40);  // drawn on top, takes nothing
    caption->setPosition(200, 200);
    menu_->addChild(caption);
    menu_->setScale(2);
    menu_->setPosition(-100, -50);
    // Menu space (x, y) shows at (2x - 568 - 100, 2y - 320 - 50) in design points.
    const auto shown = [](Vec2 p) { return Vec2{2 * p.x - 668, 2 * p.y - 370}; };
    struct Row {
        const char* name;
        bool overEnabled;
        Vec2 point;  // in the menu's space
        std::vector<std::string> journal;
    };
    // (200, 240) is inside the turned item alone, since the first one ends at y = 225; (240, 200)
    // is inside the first alone, since the turned one ends at x = 225. (195, 205) is inside both,
    // and shows that a disabled item does not shield an enabled one beneath it.
    const std::vector<Row> rows{
        {"both under the touch", true, {200, 240}, {"item over"}},
        {"the turned one disabled, nothing below", false, {200, 240}, {"layer began 1", "layer ended 1"}},
        {"only the first", true, {240, 200}, {"item 5"}},
        {"the turned one disabled, the first below", false, {195, 205}, {"item 5"}},
        {"neither", true, {300, 300}, {"layer began 1", "layer ended 1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        journal_.clear();
        over->setEnabled(row.overEnabled);
        engine_.tap(shown(row.point), 1);
        EXPECT_EQ(journal_, row.journal);
    }
}

// A scale of 0 has no inverse, so converting the touch into the item's space yields no usable
// point. Such a node must count as not hit, instead of matching some or all touches.
TEST_F(Input, AButtonOrMenuShrunkToNothingTakesNoTouch) {
    struct Row {
        const char* name;
        Vec2 itemScale;
        float menuScale;
    };
    const Row rows[] = {
        {"item scaled to 0", {0, 0}, 1},
        {"item flattened on one axis", {1, 0}, 1},
        {"menu scaled to 0", {1, 1}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        item_->setScale(row.itemScale.x, row.itemScale.y);
        menu_->setScale(row.menuScale);
        // The three points are the item's centre, a spot far from it, and the centre of the
        // surface, where a menu scaled to 0 collapses.
        for (Vec2 point : {Vec2{200, 200}, Vec2{20, 20}, Vec2{568, 320}}) {
            journal_.clear();
            engine_.tap(point, 1);
            EXPECT_EQ(journal_, (std::vector<std::string>{"layer began 1", "layer ended 1"}))
                << "at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(Input, AMenuKeepsWorkingWhileItsLayerListensToNothingAndSpritesDoNotBlockIt) {
    // Turns off the layer's own listening only. The menu is a listener in its own right and does
    // not depend on its parent's flag.
    layer_->setTouchEnabled(false);
    engine_.registerImage("cover.png", {400, 400});
    Sprite* cover = Sprite::create("cover.png");
    cover->setPosition(200, 200);
    // The cover spans 0..400 on both axes and so hides the whole button, but a plain sprite
    // listens to nothing and therefore cannot claim the touch.
    layer_->addChild(cover, 10);  // drawn over the menu
    engine_.tap({200, 200});
    EXPECT_EQ(journal_, (std::vector<std::string>{"item 5"}));
}

TEST_F(Input, ReleasingOffTheItemCallsNothingAndTheTopmostListenerGoesFirst) {
    engine_.touchDown({200, 200});
    engine_.touchMove({500, 500});
    engine_.touchUp({500, 500});
    EXPECT_TRUE(journal_.empty());  // the claimed touch never reaches the layer
    // Added after the first layer at the same depth, so it is drawn above it and served first.
    // Neither layer swallows: both receive the touch in each phase.
    auto* top = RecordingLayer::create(&journal_, "top");
    scene_->addChild(top);
    engine_.tap({600, 600}, 4);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"top began 4", "layer began 4", "top ended 4", "layer ended 4"}));
}

TEST_F(Input, AMenuOverAnotherTakesTheTouchFirst) {
    int lower = 0, upper = 0;
    auto* other = MenuItemSprite::createWithFiles("button.png", "", [&](Ref*) { ++upper; });
    other->setPosition(200, 200);
    scene_->addChild(Menu::create(other), 5);
    item_->setCallback([&](Ref*) { ++lower; });
    engine_.tap({200, 200});
    // The menu at depth 5 claims the touch, and a claimed touch is not offered to the menu below.
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
}

TEST_F(Input, KeysUseTheNamedCodes) {
    struct Row {
        KeyCode key;
        int code;
    };
    // The numbers are spelled out so that reordering or inserting enumerators, which would shift
    // the values without a compile error, fails here.
    constexpr Row rows[] = {
        {KeyCode::Back, 6}, {KeyCode::Space, 59}, {KeyCode::Z, 149}, {KeyCode::X, 147}, {KeyCode::C, 126}};
    for (const Row& row : rows) {
        journal_.clear();
        engine_.tapKey(row.key);
        EXPECT_EQ(journal_, (std::vector<std::string>{"layer down " + std::to_string(row.code),
                                                      "layer up " + std::to_string(row.code)}));
    }
}

TEST_F(Input, DeliveryCanBeSwitchedOffAndGameListenersRemovedButNotMenus) {
    InputDispatcher& input = Director::shared().getInput();
    input.setEnabled(false);
    engine_.tap({200, 200});
    engine_.tapKey(KeyCode::Back);
    // Input arriving while delivery is off is dropped, not queued: it does not turn up after
    // switching on again either.
    EXPECT_TRUE(journal_.empty());
    input.setEnabled(true);
    ScrollView* scroll = ScrollView::create({100, 100});
    scene_->addChild(scroll, -1);
    // Called on the scene but reaching its descendants: the layer loses both its touch and its key
    // listening, while the scroll view and the menu keep theirs.
    input.removeAllEventListeners(scene_);
    EXPECT_TRUE(scroll->isTouchEnabled());  // the engine's own
    EXPECT_FALSE(layer_->isTouchEnabled());
    EXPECT_FALSE(layer_->isKeyboardEnabled());
    engine_.tap({600, 600});
    engine_.tapKey(KeyCode::Back);
    engine_.tap({200, 200});
    // The tap on empty space and the key leave no line, as the layer no longer listens; the tap on
    // the button still works.
    EXPECT_EQ(journal_, (std::vector<std::string>{"item 5"}));
}

TEST_F(Input, ACallbackMayRemoveItsOwnMenu) {
    // Removing the menu drops the tree's reference to the item whose callback is still running.
    // The dispatch has to keep both usable until the callback returns. The test does not touch
    // menu_ or item_ afterwards.
    item_->setCallback([this](Ref*) { menu_->removeFromParentAndCleanup(true); });
    engine_.tap({200, 200});
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace gn
