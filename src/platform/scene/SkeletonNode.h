// A skeletal animation from a .json and .atlas pair. The pose itself is not computed here: the
// node plays named animations on tracks by their durations from the skeleton file, sends
// completion events, and takes its bounding box from the file's width and height (times the
// creation scale and the node's scale), centred on x at the node's origin and standing on it.
//
// The file is read once and its data shared by every node made from it (SkeletonDataCache).
// A skeleton whose file is missing is a placeholder (logged by SkeletonData); it plays any
// animation name for kPlaceholderAnimationSeconds so flows waiting on completions still go on.
#pragma once

#include "platform/resources/SkeletonData.h"
#include "platform/scene/Node.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace gn {

class SkeletonNode : public Node {
public:
    static constexpr float kPlaceholderAnimationSeconds = 1.0f;

    // Null only when both names are empty.
    static SkeletonNode* createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                        float scale = 1.0f);

    // Replaces what the track plays. False (logged) for an animation the skeleton lacks.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues after what the track plays: `delay` > 0 starts it that long after the previous
    // entry started, otherwise when the previous one ends plus `delay`.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void clearTracks();
    void clearTrack(int track);
    // The animation a track shows now; empty when none.
    std::string getCurrentAnimation(int track) const;
    bool isLooping(int track) const;

    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float getTimeScale() const { return timeScale_; }

    // Each time an animation reaches its end (every loop for a looping one), with the number
    // of times it completed so far.
    using CompleteListener = std::function<void(int track, const std::string& animation, int loopCount)>;
    void setCompleteListener(CompleteListener listener) { onComplete_ = std::move(listener); }

    Rect getBoundingBox() const override;
    SkeletonData* getData() const { return data_.get(); }
    float getSkeletonScale() const { return skeletonScale_; }

    void onEnter() override;

protected:
    bool initWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float duration = 0.0f;
        float startAfter = 0.0f;  // seconds after the previous entry started
    };
    struct Track {
        bool playing = false;
        Entry current;
        float time = 0.0f;  // since the current entry started
        int completions = 0;
        std::deque<Entry> queue;
    };

    float durationOf(const std::string& name) const;  // < 0 when unknown
    void tick(float dt);
    // False when the node was cleaned up by a listener.
    bool advance(int index, Track& track, float dt);

    RefPtr<SkeletonData> data_;
    float skeletonScale_ = 1.0f;
    float timeScale_ = 1.0f;
    std::map<int, Track> tracks_;
    CompleteListener onComplete_;
};

}  // namespace gn
