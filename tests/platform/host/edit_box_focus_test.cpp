/*
 * Drives one EditBoxFocus against a 200 x 40 edit box in a running scene, sending presses at
 * design points, then text and edit keys. The focus object carries the editing state from call to
 * call, so typing lands only after a press has hit the box. Results are read from two sides: the
 * box's own text, and the delegate's list of callbacks in the order they came.
 */
#include "platform/host/EditBoxFocus.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Scene.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn::host {
namespace {

// Turns each callback into one string, so a single vector comparison checks the order of the calls
// and the text they carried.
class RecordingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text " + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

class EditBoxFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine_.runScene(Scene::create());
        box_ = EditBox::create({200, 40});
        box_->setAnchorPoint({0.5f, 0.5f});
        box_->setPosition({300, 200});  // covers 200..400 x 180..220
        box_->setDelegate(&delegate_);
        scene_->addChild(box_);
    }

    testing::EngineHarness engine_;
    Scene* scene_ = nullptr;
    EditBox* box_ = nullptr;
    RecordingDelegate delegate_;
    EditBoxFocus focus_;
};

TEST_F(EditBoxFocusTest, APressOnTheBoxStartsEditingAndTheKeyboardTypesIntoIt) {
    EXPECT_TRUE(focus_.press(*scene_, {210, 190}));
    EXPECT_TRUE(focus_.isEditing());
    focus_.type("ab");
    focus_.type("한");
    focus_.key(EditBoxFocus::EditKey::Backspace);  // removes the whole Hangul syllable
    // Return both ends the editing and reports itself, in that order: "ended" comes before
    // "return" in the list below.
    focus_.key(EditBoxFocus::EditKey::Return);
    EXPECT_EQ(box_->getText(), "ab");
    EXPECT_FALSE(focus_.isEditing());
    EXPECT_EQ(delegate_.events,
              (std::vector<std::string>{"began", "text ab", "text ab한", "text ab", "ended", "return"}));
}

TEST_F(EditBoxFocusTest, APressElsewhereOrEscapeEndsEditingAndIsNotTheBoxs) {
    ASSERT_TRUE(focus_.press(*scene_, {300, 200}));
    EXPECT_FALSE(focus_.press(*scene_, {100, 100}));
    EXPECT_FALSE(box_->isEditing());

    ASSERT_TRUE(focus_.press(*scene_, {300, 200}));
    focus_.key(EditBoxFocus::EditKey::Escape);
    EXPECT_FALSE(box_->isEditing());
    // Text sent after Escape has no box to go to, so the box stays empty.
    focus_.type("x");
    EXPECT_EQ(box_->getText(), "");
}

TEST_F(EditBoxFocusTest, HiddenAndRemovedBoxesTakeNoPressOrText) {
    box_->setVisible(false);
    EXPECT_FALSE(focus_.press(*scene_, {300, 200}));

    box_->setVisible(true);
    ASSERT_TRUE(focus_.press(*scene_, {300, 200}));
    box_->removeFromParent();
    // From the removal on, box_ may point at a destroyed box, so the rest of the test asks only
    // focus_.
    engine_.stepFrames(1);
    EXPECT_FALSE(focus_.isEditing());
    focus_.type("x");  // the box is gone: nothing to write into, nothing crashes
    focus_.release();
}

}  // namespace
}  // namespace gn::host
