#include "shell/TextureBatch.h"

#include "platform/base/Log.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"

namespace gravenook {

void TextureBatch::load(gn::Ref* owner, std::span<const TextureSheet> rows, std::function<void()> build,
                        int buildAfter) {
    if (loading_) {
        gn::engineLog("TextureBatch: the batch is already loading; a second load is ignored");
        return;
    }
    loading_ = true;
    build_ = std::move(build);
    // The target is final before the first request: a completion never meets a count that is
    // still growing.
    requested_ = static_cast<int>(rows.size());
    target_ = buildAfter <= kEveryTexture || buildAfter > requested_ ? requested_ : buildAfter;
    for (const TextureSheet& row : rows) {
        if (!row.sheet.empty()) sheets_.emplace_back(row.sheet);
    }
    if (rows.empty()) {
        runBuild();
        return;
    }
    for (const TextureSheet& row : rows) {
        gn::TextureCache::shared().addImageAsync(
            std::string(row.texture), [this](gn::Texture2D* loaded) { complete(loaded); }, owner);
    }
}

void TextureBatch::complete(gn::Texture2D* /*texture*/) {
    ++completed_;
    if (loading_ && !built_ && completed_ == target_) runBuild();
    if (afterEach_) afterEach_(*this);
}

void TextureBatch::runBuild() {
    built_ = true;
    // A sheet that cannot be read is reported by the frame cache; the build goes on without it.
    gn::SpriteFrameCache& frames = gn::SpriteFrameCache::shared();
    for (const std::string& sheet : sheets_) (void)frames.addSpriteFramesWithFile(sheet);
    std::function<void()> build = std::move(build_);
    build_ = nullptr;
    if (build) build();
}

}  // namespace gravenook
