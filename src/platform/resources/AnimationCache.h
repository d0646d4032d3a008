// Frame animations by the frame names and timing they are made of, built once and shared: a hit
// effect played a thousand times looks its frames up once. An animation is shared while the
// sprite-frame cache is unchanged; once frames are added or removed there, the next ask builds
// it again from what the frame cache holds then. Engine thread only.
#pragma once

#include "platform/actions/Animate.h"
#include "platform/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace gn {

class AnimationCache {
public:
    static AnimationCache& shared();

    // The frames of these names from the sprite-frame cache, each shown `delayPerUnit` seconds,
    // `loops` times. A missing name is skipped and logged once; null when no frame is left.
    // The animation is shared: callers run it and do not change it.
    Animation* animationFor(const std::vector<std::string>& names, float delayPerUnit, unsigned loops);

    // Drops the animations that only the cache holds (and with them their hold on the frames).
    void removeUnusedAnimations();
    void removeAll();
    std::size_t animationCount() const { return entries_.size(); }

private:
    struct Key {
        std::vector<std::string> names;
        float delay;
        unsigned loops;
    };
    // What a look-up compares without copying the caller's names.
    struct KeyView {
        const std::vector<std::string>& names;
        float delay;
        unsigned loops;
    };
    struct KeyOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.names, a.delay, a.loops) < std::tie(b.names, b.delay, b.loops);
        }
    };
    struct Entry {
        RefPtr<Animation> animation;  // null: none of the frames existed
        std::uint64_t frames;         // the sprite-frame cache's generation it was built from
    };

    AnimationCache() = default;

    std::map<Key, Entry, KeyOrder> entries_;
};

}  // namespace gn
