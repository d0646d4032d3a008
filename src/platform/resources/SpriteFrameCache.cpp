/*
 * Loads sprite sheets into a table of frames by name and tracks which sheet each cached frame came
 * from. Adding a sheet reads its text, gets its texture, then enters the frames one by one. Three
 * maps must agree: the frames, the names each sheet added, and the sheet that owns each name now.
 * Replacing or removing a single frame therefore goes through releaseOwnership first, and changes
 * to the frames advance the generation counter.
 */
#include "platform/resources/SpriteFrameCache.h"

#include "platform/base/Log.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"
#include "platform/resources/SpriteSheetReader.h"
#include "platform/resources/TextureCache.h"

namespace gn {
namespace {

constexpr const char* kLogName = "SpriteFrameCache";

// Keeps the trailing slash, so a name can be appended directly: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty string.
std::string folderPart(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string{} : name.substr(0, slash + 1);
}

// The texture the game knows the sheet by: the metadata's name beside the sheet (keys of the
// texture cache are the names files were requested by, so a bare sheet name gives a bare
// texture name), else the sheet's own name ending ".png".
std::string textureKeyFor(const std::string& plist, const std::string& named) {
    if (!named.empty()) return named.front() == '/' ? named : folderPart(plist) + named;
    const std::size_t dot = plist.rfind('.');
    const std::size_t slash = plist.rfind('/');
    // A dot counts only after the last slash: "v1.2/menu" has no extension and becomes
    // "v1.2/menu.png", not "v1.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (auto known = sheets_.find(plist); known != sheets_.end() && known->second.whole) return true;

    const std::string text = FileUtils::shared().getStringFromFile(plist);
    if (text.empty()) {
        reportMissingFile(kLogName, plist);
        return false;
    }
    SpriteSheetResult read = readSpriteSheet(text);
    if (!read.ok) {
        reportUnreadableFile(kLogName, plist, read.error.c_str());
        return false;
    }
    for (const std::string& name : read.sheet.skipped) {
        engineLog("%s: %s: unreadable frame %s skipped", kLogName, plist.c_str(), name.c_str());
    }

    const std::string textureKey = textureKeyFor(plist, read.sheet.textureFile);
    // The texture is fetched before the maps are touched, so a failure up to here leaves frames
    // from an earlier read as they were.
    Texture2D* texture = TextureCache::shared().addImage(textureKey);
    if (!texture) {
        engineLog("%s: %s: no texture %s, no frames added", kLogName, plist.c_str(), textureKey.c_str());
        return false;
    }

    SheetRecord record;
    for (const SheetFrame& described : read.sheet.frames) {
        SpriteFrame* frame = SpriteFrame::create(texture, described.rect, described.rotated, described.offset,
                                                 described.originalSize);
        if (!frame) continue;
        // Must run before the owner is overwritten below. If a.plist and b.plist both hold "hit",
        // adding b marks a as not whole, so adding a again reads it again and takes "hit" back.
        releaseOwnership(described.name);
        frames_[described.name] = RefPtr<SpriteFrame>(frame);
        sheetOfFrame_[described.name] = plist;
        record.frames.push_back(described.name);
    }
    // Stored after the loop because reading a sheet again marks its old record as not whole while
    // its own frames are replaced; the new record starts whole.
    sheets_[plist] = std::move(record);
    ++generation_;
    return true;
}

// A frame added this way has no owning sheet, so removing a sheet by file leaves it in place.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    releaseOwnership(name);
    frames_[name] = RefPtr<SpriteFrame>(frame);
    ++generation_;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::spriteFrameOrPlaceholder(const std::string& name) const {
    if (SpriteFrame* frame = spriteFrameByName(name)) return frame;
    if (TextureCache::shared().missingImagePolicy() != MissingImagePolicy::Placeholder) return nullptr;
    Texture2D* texture = TextureCache::shared().addImage(name);
    if (!texture) return nullptr;
    const Size size = texture->contentSize();
    // The frame covers the whole image, untrimmed. The cache holds no reference to it, so a caller
    // that keeps it must retain it.
    return SpriteFrame::create(texture, {0, 0, size.width, size.height}, false, {}, size);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    // A name listed twice in one sheet is harmless: the second pass finds no owner and moves on.
    for (const std::string& name : sheet->second.frames) {
        auto owner = sheetOfFrame_.find(name);
        if (owner == sheetOfFrame_.end() || owner->second != plist) continue;  // replaced since
        sheetOfFrame_.erase(owner);
        frames_.erase(name);
    }
    sheets_.erase(sheet);
    ++generation_;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    releaseOwnership(name);
    if (frames_.erase(name) > 0) ++generation_;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->referenceCount() == 1) {
            // Comes before the erase, which destroys the key that it->first refers to.
            releaseOwnership(it->first);
            it = frames_.erase(it);
            ++generation_;
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
    sheetOfFrame_.clear();
    ++generation_;
}

// The name stays in the sheet's list, where removal by file skips it for want of an owner. A sheet
// may have an owner entry before its record exists, while it is first being added, hence the check
// on the lookup.
void SpriteFrameCache::releaseOwnership(const std::string& name) {
    auto owner = sheetOfFrame_.find(name);
    if (owner == sheetOfFrame_.end()) return;
    if (auto sheet = sheets_.find(owner->second); sheet != sheets_.end()) sheet->second.whole = false;
    sheetOfFrame_.erase(owner);
}

}  // namespace gn
