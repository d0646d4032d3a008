// The headless engine for tests: a fixed 1/60 s frame on a fake clock, fresh engine state for
// every test, a fixture folder as the resource search path, stand-in images, and a player's
// hands (touches at design points, keys) and eyes (nodes by tag path or name, label texts,
// positions, visibility, opacity, the log).
//
//   gn::testing::EngineHarness engine("tests/fixtures/lobby");
//   engine.registerImage("Button.png", {120, 60});
//   engine.runScene(MyScene::create());
//   engine.tap({568, 320});
//   engine.advanceSeconds(1.0);
//   EXPECT_EQ(engine.textOf(engine.find("10/3")), "Start");
#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/KeyCodes.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gn {
class Node;
class Scene;
}  // namespace gn

namespace gn::testing {

class EngineHarness {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Resets every engine singleton; `fixtureFolder` becomes the only search folder.
    explicit EngineHarness(const std::string& fixtureFolder = {});
    // Resets again, so nothing of a test leaks into the next.
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    void reset();
    void setFixtureFolder(const std::string& folder);
    const std::string& fixtureFolder() const { return fixtureFolder_; }

    // ---- images
    void registerImage(const std::string& name, Size size);
    // Missing images become placeholders of this size instead of failing.
    void usePlaceholderImages(Size size = {64, 64});

    // ---- time
    // Runs the scene (first scene or a replacement) and steps one frame so it has entered.
    Scene* runScene(Scene* scene);
    void stepFrames(int frames = 1);
    // Whole frames covering the time (rounded to the nearest frame).
    void advanceSeconds(double seconds);
    // Waits (really) for the texture worker, then steps one frame so completions run.
    void finishTextureLoads();
    double now() const { return clockSeconds_; }
    std::uint64_t framesRun() const { return frames_; }

    // ---- hands (design points)
    void touchDown(Vec2 point, int id = 0);
    void touchMove(Vec2 point, int id = 0);
    void touchUp(Vec2 point, int id = 0);
    void touchCancel(Vec2 point, int id = 0);
    // Down, one frame, up, one frame.
    void tap(Vec2 point, int id = 0);
    // Down at `from`, `steps` moves with a frame each, up at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 5, int id = 0);
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // Press, one frame, release, one frame.
    void tapKey(KeyCode key);

    // ---- eyes
    Scene* scene() const;
    // "12/3/name": from the running scene, each segment a child's tag (digits, may be negative)
    // or else its name. Null when any segment is missing.
    Node* find(const std::string& path) const;
    Node* findByTags(std::initializer_list<int> tags) const;
    // The first node of that name anywhere below the scene (depth first, drawing order).
    Node* findByName(const std::string& name) const;
    // The text of a Label or LabelAtlas; empty for anything else.
    static std::string textOf(const Node* node);
    // The node's anchor point in design points.
    static Vec2 worldPositionOf(const Node* node);
    // Visible itself and through all its ancestors.
    static bool isShown(const Node* node);
    static int opacityOf(const Node* node);

    // ---- the log
    std::vector<std::string> logLines() const;
    bool logged(const std::string& fragment) const;
    int countLogged(const std::string& fragment) const;
    void clearLog();

private:
    struct LogCapture {
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };

    void resetEngine();

    std::string fixtureFolder_;
    std::shared_ptr<LogCapture> log_ = std::make_shared<LogCapture>();
    int sink_ = 0;
    double clockSeconds_ = 0.0;
    std::uint64_t frames_ = 0;
};

}  // namespace gn::testing
