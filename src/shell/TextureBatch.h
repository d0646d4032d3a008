// The textures a screen loads in the background before it builds, as one batch.
//
// A screen lists its textures in a table, each with the sheet of frames cut from it (or none),
// holds one TextureBatch as a member and, from the step that starts its loading, hands it the
// table and the build:
//
//     constexpr std::array<TextureSheet, 2> kTextures{{
//         {"Result.png", "Result.plist"},
//         {"SHOP_Unit.png", "SHOP_Unit.plist"},
//     }};
//     textureBatch.load(this, kTextures, [this] { initSprite(); });
//
// Every texture is requested at once, in the table's order. The completion that brings the
// count to the build point adds the rows' sheets in order and runs the build, exactly once,
// whatever order the completions come in; by default that is the last one, and
// `load(this, rows, build, 3)` builds at the third of four and lets the fourth find nothing to
// do. A texture that fails to load completes like any other: it becomes what the engine's
// missing-image policy makes of it (a placeholder when the game runs without its art), so the
// screen still builds and shows the engine's missing art where it is used.
//
// The owner passed to `load` must be the node that holds the batch. Each request is bound to
// it: the engine keeps it alive until the completion has run and drops the completion once
// the node has been cleaned up, so a batch whose screen has left does nothing more.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gn {
class Ref;
class Texture2D;
}  // namespace gn

namespace gravenook {

struct TextureSheet {
    std::string_view texture;
    std::string_view sheet;  // the frames cut from the texture; empty for a plain texture
};

class TextureBatch {
public:
    // The build waits for every texture of the batch.
    static constexpr int kEveryTexture = 0;

    TextureBatch() = default;
    // The requests hold this batch's address.
    TextureBatch(const TextureBatch&) = delete;
    TextureBatch& operator=(const TextureBatch&) = delete;

    // Requests every row's texture, bound to `owner`; `build` runs at completion `buildAfter`
    // (every texture when it is kEveryTexture or more than the rows). An empty list builds at
    // once. A batch loads once: a second call is logged and ignored.
    void load(gn::Ref* owner, std::span<const TextureSheet> rows, std::function<void()> build,
              int buildAfter = kEveryTexture);
    // Runs after every completion, after the build on the one that builds (a screen's progress
    // log). Set it before `load`.
    void afterEachCompletion(std::function<void(const TextureBatch&)> step) { afterEach_ = std::move(step); }

    // One completion, as the texture cache delivers it; the texture itself is not looked at.
    // Public so that a test can deliver completions in an order of its own.
    void complete(gn::Texture2D* texture);

    [[nodiscard]] int requested() const { return requested_; }  // 0 until `load`
    [[nodiscard]] int target() const { return target_; }        // the completion that builds
    [[nodiscard]] int completed() const { return completed_; }
    [[nodiscard]] bool built() const { return built_; }

private:
    void runBuild();

    std::vector<std::string> sheets_;  // in row order, added just before the build
    std::function<void()> build_;      // emptied once it has run
    std::function<void(const TextureBatch&)> afterEach_;
    bool loading_ = false;  // `load` has run
    bool built_ = false;
    int requested_ = 0;
    int target_ = 0;
    int completed_ = 0;
};

}  // namespace gravenook
