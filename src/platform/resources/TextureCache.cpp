#include "platform/resources/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/base/TaskQueue.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"

#include <iterator>

namespace gn {
namespace {

constexpr const char* kLogName = "TextureCache";

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

TextureCache::TextureCache()
    : worker_([this](std::uint64_t id, DecodedImage image) {
          asyncCompletions().post([this, id, image] {
              auto it = pending_.find(id);
              if (it == pending_.end()) return;  // discarded meanwhile
              const Request& request = it->second;
              resolve(id, adopt(request.file, request.fullPath, image));
          });
      }) {
    // Built first so that it is destroyed after this cache, whose worker may still post to it.
    asyncCompletions();
}

Texture2D* TextureCache::insert(const std::string& file, Size size, const std::string& fullPath,
                                bool placeholder) {
    Texture2D* texture = Texture2D::create(file, size, fullPath, placeholder);
    if (!texture) return nullptr;
    textures_[file] = RefPtr<Texture2D>(texture);
    return texture;
}

Texture2D* TextureCache::fromStandIn(const std::string& file) {
    auto it = standIns_.find(file);
    return it == standIns_.end() ? nullptr : insert(file, it->second, {}, false);
}

Texture2D* TextureCache::forUnusable(const std::string& file, ImageStatus status) {
    if (status == ImageStatus::Undecodable) {
        reportUnreadableFile(kLogName, file, "not a PNG or JPEG image");
    } else {
        reportMissingFile(kLogName, file);
    }
    if (policy_ == MissingImagePolicy::Strict) return nullptr;
    return insert(file, placeholderSize_, {}, true);
}

Texture2D* TextureCache::adopt(const std::string& file, const std::string& fullPath,
                               const DecodedImage& image) {
    // A sync load or an earlier request may have brought the file in while this one decoded;
    // the cached texture wins so that frames already made from it stay the cache's.
    if (Texture2D* cached = textureForKey(file)) return cached;
    if (Texture2D* standIn = fromStandIn(file)) return standIn;
    if (image.status != ImageStatus::Ok) return forUnusable(file, image.status);
    return insert(file, image.size, fullPath, false);
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* cached = textureForKey(file)) return cached;
    if (Texture2D* standIn = fromStandIn(file)) return standIn;
    const std::string fullPath = FileUtils::shared().fullPathForFilename(file);
    if (fullPath.empty()) return forUnusable(file, ImageStatus::Unreadable);
    return adopt(file, fullPath, decodeImageFile(fullPath));
}

std::uint64_t TextureCache::enqueue(Request request) {
    const std::uint64_t id = nextRequestId_++;
    pending_.emplace(id, std::move(request));
    return id;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture2D*)> done,
                                 Ref* boundTo) {
    Request request{file,  {}, std::move(done), RefPtr<Ref>(boundTo), RefPtr<Texture2D>(textureForKey(file)),
                    false, {}};
    const bool needsDecode = !request.ready && standIns_.find(file) == standIns_.end();
    if (needsDecode) request.fullPath = FileUtils::shared().fullPathForFilename(file);
    const std::string fullPath = request.fullPath;
    const std::uint64_t id = enqueue(std::move(request));

    if (!fullPath.empty()) {
        worker_.submit(id, fullPath);
        return;
    }
    // Cached, a stand-in or not found: nothing to decode, but the completion still waits for
    // the engine's next drain, like every other.
    asyncCompletions().post([this, id] {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        Texture2D* texture = it->second.ready ? it->second.ready.get() : addImage(it->second.file);
        resolve(id, texture);
    });
}

void TextureCache::resolve(std::uint64_t id, Texture2D* texture) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    it->second.resolved = true;
    // Held until the completion has run: a completion before it may remove it from the cache.
    it->second.result = RefPtr<Texture2D>(texture);
    completeInOrder();
}

void TextureCache::completeInOrder() {
    // The first pending request is looked up again after every completion, which may add
    // requests (they come later) or discard the pending ones.
    while (!pending_.empty() && pending_.begin()->second.resolved) {
        auto node = pending_.extract(pending_.begin());
        Request& request = node.mapped();
        const bool dropped = request.boundTo && request.boundTo->isCleanedUp();
        if (request.done && !dropped) request.done(request.result.get());
        // The request, and with it its holds on the texture and on boundTo, ends here.
    }
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& file) {
    textures_.erase(file);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second->referenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::setMissingImagePolicy(MissingImagePolicy policy, Size placeholderSize) {
    policy_ = policy;
    placeholderSize_ = placeholderSize;
}

void TextureCache::registerStandIn(const std::string& file, Size size) {
    standIns_[file] = size;
}

void TextureCache::clearStandIns() {
    standIns_.clear();
}

}  // namespace gn
