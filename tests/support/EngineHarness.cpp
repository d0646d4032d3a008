/*
 * Drives the engine's shared singletons from a test, one fixed frame at a time, and reads their
 * state back. Each harness resets them on construction, on reset() and on destruction, so a test
 * begins with empty caches, queues and settings whatever ran before it. Input goes to the
 * Director's input object at once, while scene work happens only in stepFrames(), which also moves
 * the fake clock. Log lines reach a capture shared with the log sink and guarded by its own mutex.
 * As the singletons are process-wide, two harnesses alive together would reset each other's state.
 */
#include "support/EngineHarness.h"

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/TaskQueue.h"
#include "platform/engine/Director.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/resources/AnimationCache.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"
#include "platform/resources/SkeletonDataCache.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace gn::testing {
namespace {

// The longest real time to wait for the texture worker. Both callers ignore the result, so after
// two seconds they go on even if a load is still running.
constexpr std::chrono::milliseconds kWorkerWait{2000};

// A segment is a tag when it is digits with at most one leading minus: "12" and "-3" are, while
// "", "-" and "12a" are names. A child whose name is all digits can therefore not be reached by
// name through find(); findByName() still finds it.
bool isTag(const std::string& segment) {
    if (segment.empty()) return false;
    std::size_t i = segment[0] == '-' ? 1 : 0;
    if (i == segment.size()) return false;
    for (; i < segment.size(); ++i) {
        if (segment[i] < '0' || segment[i] > '9') return false;
    }
    return true;
}

// Depth first: a child is tested before its own subtree, and that subtree before the next sibling.
// The starting node itself is not tested.
Node* findBelow(Node* node, const std::string& name) {
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (Node* found = findBelow(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace

EngineHarness::EngineHarness(const std::string& fixtureFolder) : fixtureFolder_(fixtureFolder) {
    logging::setStandardErrorEnabled(false);
    // The sink holds the capture weakly, so a line arriving after the harness has gone is dropped
    // instead of written to freed memory.
    std::weak_ptr<LogCapture> capture = log_;
    sink_ = logging::addSink([capture](std::string_view line) {
        if (auto log = capture.lock()) {
            std::lock_guard lock(log->mutex);
            log->lines.emplace_back(line);
        }
    });
    // Runs after the sink is added, so lines logged by this first reset are already in the log
    // when the test begins; reset() clears them, the constructor does not.
    resetEngine();
}

// The sink stays until the engine is reset, so lines logged during the teardown go to the capture
// and not to standard error.
EngineHarness::~EngineHarness() {
    resetEngine();
    logging::removeSink(sink_);
    logging::setStandardErrorEnabled(true);
}

void EngineHarness::reset() {
    resetEngine();
    clearLog();
}

// The order matters: the scene goes first, then the observers and queued tasks, then the
// autorelease pool, and only then the caches, so that what used the cached objects is dropped
// before them.
void EngineHarness::resetEngine() {
    Director& director = Director::shared();
    director.reset();
    // The worker is waited for before its requests and the completion queue are emptied. A load
    // that ended after the clearing could leave its completion for the next test.
    TextureCache& textures = TextureCache::shared();
    (void)textures.waitForWorker(kWorkerWait);
    textures.discardPendingRequests();
    NotificationCenter::shared().removeEveryObserver();
    engineThreadTasks().clear();
    asyncCompletions().clear();
    AutoreleasePool::shared().drain();
    AnimationCache::shared().removeAll();
    SkeletonDataCache::shared().removeAll();
    SpriteFrameCache::shared().removeAll();
    textures.removeAllTextures();
    textures.clearStandIns();
    // Each harness starts as a fresh process would: a missing file is reported again.
    forgetMissingFileReports();
    // Undoes usePlaceholderImages() of an earlier test.
    textures.setMissingImagePolicy(MissingImagePolicy::Strict);
    FileUtils& files = FileUtils::shared();
    files.setResourceRoot({});
    files.setAssetFolders({});
    // Without a fixture folder the list is empty, not a list holding one empty path.
    files.setSearchPaths(fixtureFolder_.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{fixtureFolder_});
    // A new in-memory store drops the settings an earlier test wrote.
    installSettings(std::make_unique<MemorySettingsStore>());
    clockSeconds_ = 0.0;
    frames_ = 0;
}

// Takes effect at once and is kept for later resets. No cache is emptied here, so call it before
// loading anything from the new folder.
void EngineHarness::setFixtureFolder(const std::string& folder) {
    fixtureFolder_ = folder;
    FileUtils::shared().setSearchPaths({folder});
}

void EngineHarness::registerImage(const std::string& name, Size size) {
    TextureCache::shared().registerStandIn(name, size);
}

void EngineHarness::usePlaceholderImages(Size size) {
    TextureCache::shared().setMissingImagePolicy(MissingImagePolicy::Placeholder, size);
}

Scene* EngineHarness::runScene(Scene* scene) {
    Director::shared().replaceScene(scene);
    stepFrames(1);
    return Director::shared().getRunningScene();
}

// The clock moves after the frame, so now() read from inside a frame gives the time at which that
// frame began. A count of zero or less runs nothing.
void EngineHarness::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::shared().mainLoop(kFrameSeconds);
        clockSeconds_ += kFrameSeconds;
        ++frames_;
    }
}

// 1.0 s gives 60 frames and 0.02 s (1.2 frames) gives one; 0.005 s (0.3 of a frame) rounds to
// none, so nothing runs.
void EngineHarness::advanceSeconds(double seconds) {
    stepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineHarness::finishTextureLoads() {
    (void)TextureCache::shared().waitForWorker(kWorkerWait);
    stepFrames(1);
}

// The touch and key calls run no frame themselves. The id ties a touch's later moves and its end
// to its start, so fingers held down together need different ids.
void EngineHarness::touchDown(Vec2 point, int id) {
    Director::shared().getInput().touchesBegan({{id, point}});
}
void EngineHarness::touchMove(Vec2 point, int id) {
    Director::shared().getInput().touchesMoved({{id, point}});
}
void EngineHarness::touchUp(Vec2 point, int id) {
    Director::shared().getInput().touchesEnded({{id, point}});
}
void EngineHarness::touchCancel(Vec2 point, int id) {
    Director::shared().getInput().touchesCancelled({{id, point}});
}

void EngineHarness::tap(Vec2 point, int id) {
    touchDown(point, id);
    stepFrames(1);
    touchUp(point, id);
    stepFrames(1);
}

// With 5 steps from x = 0 to x = 100 the moves land at 20, 40, 60, 80 and 100, and 7 frames run in
// all. With no steps the touch goes up at `to` without a move.
void EngineHarness::drag(Vec2 from, Vec2 to, int steps, int id) {
    touchDown(from, id);
    stepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t, id);
        stepFrames(1);
    }
    touchUp(to, id);
    stepFrames(1);
}

void EngineHarness::pressKey(KeyCode key) {
    Director::shared().getInput().keyPressed(key);
}
void EngineHarness::releaseKey(KeyCode key) {
    Director::shared().getInput().keyReleased(key);
}

void EngineHarness::tapKey(KeyCode key) {
    pressKey(key);
    stepFrames(1);
    releaseKey(key);
    stepFrames(1);
}

Scene* EngineHarness::scene() const {
    return Director::shared().getRunningScene();
}

// "10/3" takes the scene's child tagged 10, then that node's child tagged 3. Empty segments are
// skipped, so "/10//3/" finds the same node and "" gives the scene itself. A missing segment makes
// `node` null, which ends the walk.
Node* EngineHarness::find(const std::string& path) const {
    Node* node = scene();
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string segment =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!segment.empty()) {
            node = isTag(segment) ? node->getChildByTag(std::atoi(segment.c_str()))
                                  : node->getChildByName(segment);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// An empty list gives the running scene.
Node* EngineHarness::findByTags(std::initializer_list<int> tags) const {
    Node* node = scene();
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

Node* EngineHarness::findByName(const std::string& name) const {
    Scene* root = scene();
    return root ? findBelow(root, name) : nullptr;
}

// A null node fails both casts and gives an empty text.
std::string EngineHarness::textOf(const Node* node) {
    if (auto* label = dynamic_cast<const Label*>(node)) return label->getString();
    if (auto* atlas = dynamic_cast<const LabelAtlas*>(node)) return atlas->getString();
    return {};
}

Vec2 EngineHarness::worldPositionOf(const Node* node) {
    if (!node) return {};
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

bool EngineHarness::isShown(const Node* node) {
    return node && node->isVisibleInTree();
}

// A missing node gives 0, just as a fully transparent one does; check the pointer too when the
// difference matters.
int EngineHarness::opacityOf(const Node* node) {
    return node ? node->getDisplayedOpacity() : 0;
}

std::vector<std::string> EngineHarness::logLines() const {
    std::lock_guard lock(log_->mutex);
    return log_->lines;
}

bool EngineHarness::logged(const std::string& fragment) const {
    return countLogged(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice counts once, and an empty
// fragment matches every line.
int EngineHarness::countLogged(const std::string& fragment) const {
    std::lock_guard lock(log_->mutex);
    int count = 0;
    for (const std::string& line : log_->lines) {
        if (line.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

void EngineHarness::clearLog() {
    std::lock_guard lock(log_->mutex);
    log_->lines.clear();
}

}  // namespace gn::testing
