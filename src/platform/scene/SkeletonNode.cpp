/*
 * Plays named animations on numbered tracks by keeping time alone. setAnimation replaces a track's
 * current entry, and addAnimation lines entries up behind it. The scheduled tick scales the time
 * step and hands it to advance for each track, which reports completions and starts queued entries
 * when due. Listeners run in the middle of this and may change tracks or clean up the node, so
 * state is checked again after they return.
 */
#include "platform/scene/SkeletonNode.h"

#include "platform/base/Log.h"
#include "platform/resources/SkeletonDataCache.h"

namespace gn {
namespace {

constexpr const char* kTickKey = "skeleton";
// A track that loops a zero-length animation still completes only once per frame.
constexpr float kMinLoopSeconds = 1e-4f;

}  // namespace

SkeletonNode* SkeletonNode::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                           float scale) {
    return makeAutoreleased<SkeletonNode>(&SkeletonNode::initWithFile, jsonFile, atlasFile, scale);
}

bool SkeletonNode::initWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    if (jsonFile.empty() && atlasFile.empty()) return false;
    data_ = RefPtr<SkeletonData>(SkeletonDataCache::shared().dataFor(jsonFile, atlasFile));
    skeletonScale_ = scale;
    return true;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleTick([this](float dt) { tick(dt); }, kTickKey);
}

float SkeletonNode::durationOf(const std::string& name) const {
    // A placeholder accepts any name, so the unknown-animation branches below are not reached for
    // it.
    if (data_->isPlaceholder()) return kPlaceholderAnimationSeconds;
    return data_->animationDuration(name);
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const float duration = durationOf(name);
    // Tested before tracks_ is indexed, because indexing would create the track; a failed call
    // leaves everything as it was.
    if (duration < 0) {
        engineLog("SkeletonNode: %s has no animation %s", data_->jsonFile().c_str(), name.c_str());
        return false;
    }
    Track& t = tracks_[track];
    t.playing = true;
    t.current = {name, loop, duration, 0.0f};
    t.time = 0.0f;
    t.completions = 0;
    t.queue.clear();
    return true;
}

bool SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const float duration = durationOf(name);
    if (duration < 0) {
        engineLog("SkeletonNode: %s has no animation %s", data_->jsonFile().c_str(), name.c_str());
        return false;
    }
    Track& t = tracks_[track];
    if (!t.playing && t.queue.empty()) {
        // Nothing to wait for: starts after its delay as if the previous entry had just started.
        t.playing = true;
        // A nameless entry of zero length sends no completion and only carries the clock, so a
        // delay of 2 starts the new animation two seconds on and a delay of 0 starts it at the
        // next tick.
        t.current = {"", false, 0.0f, 0.0f};
        t.time = 0.0f;
    }
    const float previous = t.queue.empty() ? t.current.duration : t.queue.back().duration;
    // After an entry of 1 second, a delay of 0.5 starts this one at 0.5, 0 starts it at 1.0, and
    // -0.2 starts it at 0.8, before the previous one ends.
    t.queue.push_back({name, loop, duration, delay > 0 ? delay : previous + delay});
    return true;
}

void SkeletonNode::clearTracks() {
    tracks_.clear();
}

void SkeletonNode::clearTrack(int track) {
    tracks_.erase(track);
}

std::string SkeletonNode::getCurrentAnimation(int track) const {
    auto found = tracks_.find(track);
    // A one-shot that has finished is still named here until another entry replaces it or the
    // track is cleared.
    return found == tracks_.end() || !found->second.playing ? std::string{} : found->second.current.name;
}

bool SkeletonNode::isLooping(int track) const {
    auto found = tracks_.find(track);
    return found != tracks_.end() && found->second.current.loop;
}

Rect SkeletonNode::getBoundingBox() const {
    const Size size = data_->size();
    const float w = size.width * skeletonScale_;
    const float h = size.height * skeletonScale_;
    // A 100 by 200 skeleton at creation scale 0.5 gives a box from -25 to 25 across and 0 to 100
    // up, before the node's own transform.
    return nodeToParentTransform().apply(Rect{-w / 2, 0, w, h});
}

void SkeletonNode::tick(float dt) {
    RefPtr<SkeletonNode> keep(this);  // a listener may remove the node
    const float scaled = dt * timeScale_;
    std::vector<int> indices;
    // The indices are copied first, since a listener that clears tracks would invalidate an
    // iterator over the map.
    for (const auto& [index, track] : tracks_) indices.push_back(index);
    for (int index : indices) {
        // Looked up afresh because a listener called for an earlier track may have erased this
        // one.
        auto found = tracks_.find(index);
        if (found == tracks_.end()) continue;
        if (!advance(index, found->second, scaled)) return;
    }
}

bool SkeletonNode::advance(int index, Track& track, float dt) {
    if (!track.playing) return true;
    const float before = track.time;
    track.time += dt;
    // Completion events of the current entry.
    const Entry current = track.current;
    // A listener may clear the track (freeing `track`) or start something else on it; `track`
    // is looked at again only when it is still the same, live entry.
    auto unchanged = [&] {
        auto again = tracks_.find(index);
        // The address is compared before the name, so a freed track is not read. Restarting the
        // same animation passes this test, and its time of zero then ends the loop below.
        return again != tracks_.end() && &again->second == &track && track.current.name == current.name;
    };
    if (!current.name.empty()) {
        if (current.loop) {
            const float length = std::max(current.duration, kMinLoopSeconds);
            // Time runs on across loops instead of wrapping. With a length of 0.5, a step from 0.4
            // to 1.1 reports completions 1 and 2, then waits for 1.5.
            while (track.time + 1e-5f >= length * static_cast<float>(track.completions + 1)) {
                ++track.completions;
                if (onComplete_) onComplete_(index, current.name, track.completions);
                if (isCleanedUp()) return false;
                if (!unchanged()) return true;
                if (current.duration <= 0) break;
            }
        } else if (before < current.duration + 1e-5f && track.time + 1e-5f >= current.duration &&
                   track.completions == 0) {
            // Marks the one-shot as reported, so later ticks do not send its completion again.
            track.completions = 1;
            if (onComplete_) onComplete_(index, current.name, 1);
            if (isCleanedUp()) return false;
            if (!unchanged()) return true;
        }
    }
    // The next queued entry, when its start has come.
    if (!track.queue.empty() && track.time + 1e-5f >= track.queue.front().startAfter) {
        // Time past the start goes to the next entry: at 1.05 with a start of 1.0 it begins 0.05
        // in, so sequences do not drift. It is already scaled.
        const float carry = track.time - track.queue.front().startAfter;
        track.current = track.queue.front();
        track.queue.pop_front();
        track.time = 0.0f;
        track.completions = 0;
        // Each call takes one entry off the queue, so a long step can pass through several short
        // animations and still report each completion.
        return advance(index, track, carry);
    }
    return true;
}

}  // namespace gn
