// Sprite frames by name, most of them read from packers' sheets. Engine thread only. Removing
// frames (or their textures) never breaks a sprite still showing one: the sprite holds the
// frame and the frame holds its texture.
#pragma once

#include "platform/base/Ref.h"
#include "platform/resources/SpriteFrame.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gn {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Adds every frame of a .plist sheet, loading the sheet's texture at once when it is not
    // cached yet. The texture is the one the metadata names (beside the sheet), else the sheet's
    // own name ending ".png". False when the sheet or its texture cannot be had (logged).
    // Adding a sheet again while all its frames are still here does nothing.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;  // null when unknown
    // The cached frame; while missing images become placeholders, an unknown name gives a new
    // frame of a placeholder image named after it (not cached, so a later sheet still wins).
    // Null, without a log line, when neither can be had.
    SpriteFrame* spriteFrameOrPlaceholder(const std::string& name) const;

    // Removes the frames this sheet added, unless another sheet has replaced them since.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();  // those only the cache holds
    void removeAll();
    std::size_t frameCount() const { return frames_.size(); }
    // Changes whenever a frame is added, replaced or removed, so what was built from the frames
    // (AnimationCache) knows when to build again.
    std::uint64_t generation() const { return generation_; }

private:
    // Each sheet read: the frame names it added, so a removal by file needs no second read, and
    // whether all of them are still its own here (if not, adding it again reads it again).
    struct SheetRecord {
        std::vector<std::string> frames;
        bool whole = true;
    };

    SpriteFrameCache() = default;
    // The cached frame of this name is going or being replaced: its sheet is no longer whole.
    void releaseOwnership(const std::string& name);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, SheetRecord> sheets_;
    std::map<std::string, std::string> sheetOfFrame_;  // frame name -> the sheet that added the cached frame
    std::uint64_t generation_ = 0;
};

}  // namespace gn
