// The texture cache: images by the name they were requested by, loaded at once or on a worker
// thread. Engine thread only; the worker decodes files and posts its results to
// asyncCompletions(), where they join the cache.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/resources/ImageDecodeWorker.h"
#include "platform/resources/Texture2D.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace gn {

// What an image that cannot be found becomes: nothing (the engine's own behaviour, so creating
// a sprite from it fails), or a placeholder of a fixed size that keeps the name, so a run
// without the game's art stays usable.
enum class MissingImagePolicy { Strict, Placeholder };

class TextureCache {
public:
    static TextureCache& shared();

    // Synchronous; null (and one log line per file) when missing under Strict. The cache keeps
    // the texture; retain it to keep it past a removal.
    Texture2D* addImage(const std::string& file);
    // The completion runs later on the engine thread (through asyncCompletions()), exactly once
    // per request, never inside this call; with null when the file is missing under Strict.
    // Completions run in request order, whether the file was decoded, cached, a stand-in or
    // missing: one that is ready waits for the earlier requests still decoding.
    // When boundTo is given it is retained until then, and the completion is dropped if
    // boundTo->isCleanedUp() by the time it would run.
    void addImageAsync(const std::string& file, std::function<void(Texture2D*)> done, Ref* boundTo = nullptr);
    Texture2D* textureForKey(const std::string& file) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    void removeUnusedTextures();  // those only the cache holds
    void removeAllTextures();
    std::size_t textureCount() const { return textures_.size(); }

    void setMissingImagePolicy(MissingImagePolicy policy, Size placeholderSize = {64, 64});
    MissingImagePolicy missingImagePolicy() const { return policy_; }

    // Tests and the harness: an image known by name and size without any file. It wins over a
    // file of the same name.
    void registerStandIn(const std::string& file, Size size);
    void clearStandIns();

    // Requests whose completion has not run yet.
    std::size_t pendingRequests() const { return pending_.size(); }
    // Blocks until the worker has posted every result, or the timeout passes (tests, harness).
    bool waitForWorker(std::chrono::milliseconds timeout) { return worker_.waitUntilIdle(timeout); }
    // Forgets every request whose completion has not run, releasing what they retained; their
    // completions never run (test isolation, shutdown).
    void discardPendingRequests() { pending_.clear(); }

private:
    struct Request {
        std::string file;
        std::string fullPath;  // what the worker decodes
        std::function<void(Texture2D*)> done;
        RefPtr<Ref> boundTo;
        RefPtr<Texture2D> ready;  // known when the request was made (cached)
        bool resolved = false;    // its texture is known; the completion waits for its turn
        RefPtr<Texture2D> result;
    };

    TextureCache();
    Texture2D* insert(const std::string& file, Size size, const std::string& fullPath, bool placeholder);
    Texture2D* fromStandIn(const std::string& file);
    // What a file that cannot be used becomes under the policy (logged once per file).
    Texture2D* forUnusable(const std::string& file, ImageStatus status);
    // The texture of a decoded result, unless the file joined the cache meanwhile.
    Texture2D* adopt(const std::string& file, const std::string& fullPath, const DecodedImage& image);
    std::uint64_t enqueue(Request request);
    // Records a request's texture, then runs every completion whose turn has come.
    void resolve(std::uint64_t id, Texture2D* texture);
    void completeInOrder();

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::map<std::string, Size> standIns_;
    std::map<std::uint64_t, Request> pending_;  // by request id, which is request order
    std::uint64_t nextRequestId_ = 1;
    MissingImagePolicy policy_ = MissingImagePolicy::Strict;
    Size placeholderSize_{64, 64};
    ImageDecodeWorker worker_;  // last: joined before the maps go
};

}  // namespace gn
