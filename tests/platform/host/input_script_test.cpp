/*
 * Tests the input script from text to delivered events. The first part parses scripts, or loads
 * them from disk, and checks the actions, their order and the error messages. The second part
 * hands parsed actions to an InputScriptPlayer and looks at what a recording layer or an edit box
 * received. There each turn of the loop first plays a frame's actions and then steps the engine by
 * one frame, the order a caller of the player has to keep.
 */
#include "platform/engine/Director.h"
#include "platform/host/InputScript.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/EngineHarness.h"
#include "support/NamedPipe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace gn::host {
namespace {

using Kind = ScriptAction::Kind;

TEST(InputScript, ReadsEveryActionKindWithCommentsAndBlankLines) {
    // Ten lines give eight actions, since the comment line and the blank line yield none. The move
    // line also mixes spaces, a tab and a trailing comment, and the up line ends in a carriage
    // return as well as a newline.
    const ParsedScript script = parseInputScript(
        "# a drag, a tap and keys\n"
        "\n"
        "3 down 10 20\n"
        "4   move\t15.5 20   # moved right\n"
        "5 up 20 20\r\n"
        "6 tap 568 320\n"
        "7 key back\n"
        "7 key space\n"
        "8 press 149\n"
        "9 release 149\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 8u);
    const std::vector<Kind> kinds{Kind::Down, Kind::Move, Kind::Up,    Kind::Tap,
                                  Kind::Key,  Kind::Key,  Kind::Press, Kind::Release};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(script.actions[i].kind, kinds[i]) << i;
    EXPECT_EQ(script.actions[1].point, (Vec2{15.5f, 20}));
    EXPECT_EQ(script.actions[1].frame, 4);
    EXPECT_EQ(script.actions[4].key, KeyCode::Back);
    EXPECT_EQ(script.actions[5].key, KeyCode::Space);
    // "press" takes the bare key code: 149 is the code that the name "z" stands for.
    EXPECT_EQ(script.actions[6].key, KeyCode::Z);
}

// The sort must be stable. The lines have frames 9, 2, 9, 2, so both lines of frame 2 move to the
// front, with c still before back, and then x before z.
TEST(InputScript, OrdersByFrameAndKeepsTheFileOrderWithinAFrame) {
    const ParsedScript script = parseInputScript("9 key x\n2 key c\n9 key z\n2 key back\n");
    ASSERT_TRUE(script.ok()) << script.error;
    std::vector<KeyCode> keys;
    for (const ScriptAction& a : script.actions) keys.push_back(a.key);
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::C, KeyCode::Back, KeyCode::X, KeyCode::Z}));
}

TEST(InputScript, KeyNamesMatchTheGameKeyCodes) {
    EXPECT_EQ(keyCodeForName("back"), KeyCode::Back);
    EXPECT_EQ(keyCodeForName("space"), KeyCode::Space);
    EXPECT_EQ(keyCodeForName("z"), KeyCode::Z);
    EXPECT_EQ(keyCodeForName("x"), KeyCode::X);
    EXPECT_EQ(keyCodeForName("c"), KeyCode::C);
    // Key names are matched with their case, so a capital letter is unknown.
    EXPECT_FALSE(keyCodeForName("Z").has_value());
}

struct BadScript {
    const char* text;
    const char* fragment;
};

TEST(InputScript, RefusesMalformedScriptsNamingTheLine) {
    const std::vector<BadScript> cases{
        {"tap 1 2\n", "line 1: the frame must be"},
        {"0 tap 1 2\n", "line 1: the frame must be"},
        {"# ok\n5\n", "line 2: an action is missing"},
        {"5 poke 1 2\n", "unknown action 'poke'"},
        {"5 tap 1\n", "tap takes X Y"},
        {"5 tap 1 2 3\n", "tap takes X Y"},
        {"5 tap one 2\n", "X and Y must be numbers"},
        {"5 tap nan 2\n", "X and Y must be numbers"},
        {"5 key enter\n", "unknown key 'enter'"},
        {"5 press\n", "press takes a key code"},
        {"5 press -4\n", "a key code must be"},
        {"5 move 1 1\n", "line 1: move without a down"},
        {"5 down 1 1\n6 up 1 1\n7 up 1 1\n", "line 3: up without a down"},
        {"5 down 1 1\n6 down 1 1\n", "line 2: down while the finger is already down"},
        {"5 down 1 1\n6 tap 1 1\n", "line 2: tap while the finger is down"},
    };
    for (const BadScript& c : cases) {
        const ParsedScript script = parseInputScript(c.text);
        EXPECT_FALSE(script.ok()) << c.text;
        // A bad line discards the whole script, so a caller never gets the actions that came
        // before the error.
        EXPECT_TRUE(script.actions.empty());
        EXPECT_NE(script.error.find(c.fragment), std::string::npos)
            << "'" << script.error << "' lacks '" << c.fragment << "'";
    }
}

TEST(InputScript, AnUnreadableFileOrAFolderIsAnError) {
    const ParsedScript script = loadInputScript("/nonexistent/folder/script.txt");
    EXPECT_FALSE(script.ok());
    EXPECT_NE(script.error.find("cannot read the input script /nonexistent/folder/script.txt"),
              std::string::npos);

    // A folder opens and reads as nothing; taken as it stands it would be an empty script.
    gn::testing::TempFolder folder;
    const ParsedScript fromFolder = loadInputScript(folder.path());
    EXPECT_FALSE(fromFolder.ok());
    EXPECT_TRUE(fromFolder.actions.empty());
    EXPECT_NE(fromFolder.error.find("is a folder, not a file"), std::string::npos) << fromFolder.error;
}

TEST(InputScript, OnlyARegularFileWithinTheBoundIsRead) {
    // A device never ends: read without a bound it grows until the system stops the program.
    const ParsedScript device = loadInputScript("/dev/zero");
    EXPECT_FALSE(device.ok());
    EXPECT_EQ(device.error, "the input script /dev/zero is not a regular file");

    // A pipe with no writer is refused at once, not waited on.
    gn::testing::TempFolder folder;
    gn::testing::NamedPipe pipe(folder.path() + "/script.fifo");
    ASSERT_TRUE(pipe.made());
    // Declared outside the lambda, which fills it by reference, so the message can be checked
    // after the timed call.
    ParsedScript fromPipe;
    EXPECT_TRUE(
        pipe.returnsWithin(std::chrono::seconds(10), [&] { fromPipe = loadInputScript(pipe.path()); }));
    EXPECT_EQ(fromPipe.error, "the input script " + pipe.path() + " is not a regular file");

    // A file one byte past the bound (sparse, so the test writes nothing to speak of).
    const std::string big = folder.path() + "/big.txt";
    std::FILE* file = std::fopen(big.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(::ftruncate(::fileno(file), static_cast<off_t>(kInputScriptLimitBytes + 1)), 0);
    std::fclose(file);
    const ParsedScript tooBig = loadInputScript(big);
    EXPECT_EQ(tooBig.error, "the input script " + big + " is larger than 16 MB");
    EXPECT_TRUE(tooBig.actions.empty());
}

TEST(InputScript, ActionsAfterTheLastFrameAreCountedInOneLine) {
    const ParsedScript script = parseInputScript("5 tap 1 1\n# late\n30 key back\n40 tap 2 2\n");
    ASSERT_TRUE(script.ok());
    EXPECT_EQ(actionsAfterLastFrame(script.actions, 40), "");
    EXPECT_EQ(actionsAfterLastFrame(script.actions, 30),
              "1 action of the input script comes after the last frame (30) and will not be played, from "
              "line 4 (frame 40)");
    EXPECT_EQ(actionsAfterLastFrame(script.actions, 10),
              "2 actions of the input script come after the last frame (10) and will not be played, from "
              "line 3 (frame 30)");
}

// Records what reaches a touch- and key-enabled layer, with the frame it arrived in.
class RecordingLayer : public Layer {
public:
    // init is protected, but its address is taken inside the class, so makeAutoreleased can still
    // be given it.
    static RecordingLayer* create() { return makeAutoreleased<RecordingLayer>(&RecordingLayer::init); }
    void onTouchesBegan(const std::vector<Touch*>& t, Event*) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t, Event*) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t, Event*) override { note("ended", t); }
    void onKeyPressed(KeyCode key, Event*) override {
        events.push_back("pressed " + std::to_string(static_cast<int>(key)));
    }
    void onKeyReleased(KeyCode key, Event*) override {
        events.push_back("released " + std::to_string(static_cast<int>(key)));
    }

    std::vector<std::string> events;

protected:
    // Switches on touches and keys, which the recorder needs in order to hear of either. If the
    // base layer fails, it stops before that and reports the failure.
    bool init() {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        setKeyboardEnabled(true);
        return true;
    }

private:
    // Writes the phase and the first touch's position in whole units, such as "began 100,50".
    // Further touches in the list are not recorded, and at(0) throws if the list is empty.
    void note(const char* phase, const std::vector<Touch*>& touches) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.0f,%.0f", phase, touches.at(0)->getLocation().x,
                      touches.at(0)->getLocation().y);
        events.push_back(text);
    }
};

TEST(InputScriptPlayer, DeliversEachFramesActionsBeforeThatFrameRuns) {
    testing::EngineHarness engine;
    Scene* scene = Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    scene->addChild(layer);
    engine.runScene(scene);

    const ParsedScript script =
        parseInputScript("2 tap 100 50\n3 down 10 10\n4 move 30 10\n4 up 30 10\n5 key x\n5 press 7\n");
    ASSERT_TRUE(script.ok()) << script.error;
    InputScriptPlayer player(script.actions);
    std::vector<std::vector<std::string>> byFrame;
    for (int frame = 1; frame <= 5; ++frame) {
        // Cleared every turn, so each entry of byFrame holds the events of one frame only.
        layer->events.clear();
        player.runFrame(frame, Director::shared().getInput());
        // Copied before the engine steps, so an event that arrived only while the frame ran would
        // be missing from this frame's entry.
        byFrame.push_back(layer->events);
        engine.stepFrames(1);
    }
    // Frames count from 1 and byFrame from 0, so byFrame[1] is frame 2, the one with the tap.
    EXPECT_TRUE(byFrame[0].empty());
    EXPECT_EQ(byFrame[1], (std::vector<std::string>{"began 100,50", "ended 100,50"}));
    EXPECT_EQ(byFrame[2], (std::vector<std::string>{"began 10,10"}));
    EXPECT_EQ(byFrame[3], (std::vector<std::string>{"moved 30,10", "ended 30,10"}));
    // "key x" is a whole stroke, pressed and released within one frame, while "press 7" sends only
    // the press and leaves the key down.
    EXPECT_EQ(byFrame[4], (std::vector<std::string>{"pressed 147", "released 147", "pressed 7"}));
    EXPECT_TRUE(player.finished());
}

TEST(InputScript, TypeTakesTheRestOfTheLineWithItsInnerBlanks) {
    // The blanks around the text are dropped, along with the carriage return, while the one inside
    // "a b" stays. The bytes c3 a9 are one accented letter in UTF-8 and must come through
    // unchanged.
    const ParsedScript script = parseInputScript("3 type  a b@c.d \xc3\xa9 \r\n4 type p#ss # a comment\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[0].kind, Kind::Type);
    EXPECT_EQ(script.actions[0].text, "a b@c.d \xc3\xa9");
    EXPECT_EQ(script.actions[1].text, "p") << "a '#' starts the comment";
    const ParsedScript empty = parseInputScript("1 tap 1 1\n2 type   \n");
    // After the blanks are dropped nothing is left to type, which is an error and not an empty
    // text.
    EXPECT_EQ(empty.error, "line 2: type takes a text");
}

// As a click in the window: a tap on a box gives it the focus and reaches no touch handler,
// typed text goes to it, and a tap elsewhere ends the editing and reaches the game.
TEST(InputScriptPlayer, ATapOnATextBoxFocusesItForTheTypedText) {
    testing::EngineHarness engine;
    Scene* scene = Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    scene->addChild(layer);
    EditBox* box = EditBox::create({200, 50});
    box->setPosition({300, 300});
    layer->addChild(box);
    engine.runScene(scene);

    const ParsedScript script =
        parseInputScript("1 type lost\n2 tap 300 300\n3 type a b\n4 tap 600 100\n5 type c\n");
    ASSERT_TRUE(script.ok()) << script.error;
    InputScriptPlayer player(script.actions);
    for (int frame = 1; frame <= 5; ++frame) {
        // The running scene is passed along here, unlike in the frame test above, because the tap
        // has to be matched against the boxes in it.
        player.runFrame(frame, Director::shared().getInput(), Director::shared().getRunningScene());
        engine.stepFrames(1);
    }
    EXPECT_EQ(box->getText(), "a b");
    EXPECT_FALSE(box->isEditing());
    // Only the tap of frame 4 is listed. The tap of frame 2 went to the box, although the box is a
    // child of this layer.
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began 600,100", "ended 600,100"}));
}

}  // namespace
}  // namespace gn::host
