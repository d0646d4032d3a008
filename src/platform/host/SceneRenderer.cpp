#include "platform/host/SceneRenderer.h"

#include "platform/engine/DesignSurface.h"
#include "platform/engine/Director.h"
#include "platform/resources/SkeletonData.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/Texture2D.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace gn::host {
namespace {

// The smallest text worth rasterising; smaller placeholder names stay readable at this size.
constexpr int kMinimumTextPixels = 8;

std::uint8_t scaleAlpha(std::uint8_t alpha, std::uint8_t opacity) {
    return static_cast<std::uint8_t>(alpha * opacity / 255);
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

SDL_FPoint toPoint(Vec2 p) {
    return {p.x, p.y};
}

constexpr float kFullTurnRadians = 6.28318530718f;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Shorter than this, in design points, a direction or a piece of a shape counts as none.
constexpr float kTinyLength = 1e-6f;
// Sides this close to a right angle (the cosine between them, at most) keep a box a rectangle.
constexpr float kSkewTolerance = 1e-4f;

// A convex polygon cut to a rectangle, one side at a time.
std::vector<Vec2> clipToRect(std::vector<Vec2> polygon, const Rect& box) {
    struct Side {
        int axis;     // 0: x, 1: y
        float limit;  // the kept side's boundary
        float keep;   // +1: keep values above the limit, -1: below
    };
    const std::array<Side, 4> sides{Side{0, box.minX(), 1}, Side{0, box.maxX(), -1}, Side{1, box.minY(), 1},
                                    Side{1, box.maxY(), -1}};
    for (const Side& side : sides) {
        if (polygon.empty()) break;
        auto inside = [&](Vec2 p) { return ((side.axis == 0 ? p.x : p.y) - side.limit) * side.keep >= 0; };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            if (inside(a) != inside(b)) {
                const float av = side.axis == 0 ? a.x : a.y;
                const float bv = side.axis == 0 ? b.x : b.y;
                const float t = (side.limit - av) / (bv - av);
                kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), pixels_(renderer), text_(renderer) {}

bool SceneRenderer::drawRunningScene() {
    Director& director = Director::shared();
    Scene* scene = director.getRunningScene();
    if (scene) draw(*scene, director.getSurface());
    return scene != nullptr;
}

void SceneRenderer::draw(Scene& scene, const DesignSurface& surface) {
    if (++framesSincePrune_ >= kPixelPruneFrames) {
        framesSincePrune_ = 0;
        pixels_.dropUncached();
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Nothing spills onto the borders of the show-all fit.
    const Rect viewport = surface.viewport();
    viewportClip_ = SDL_Rect{static_cast<int>(std::lround(viewport.minX())),
                             static_cast<int>(std::lround(viewport.minY())),
                             static_cast<int>(std::lround(viewport.size.width)),
                             static_cast<int>(std::lround(viewport.size.height))};
    currentClip_ = viewportClip_;
    SDL_RenderSetClipRect(renderer_, &currentClip_);

    // Design space (y up) to window pixels (y down), taken from the surface's own conversion.
    const Vec2 origin = surface.designToScreen({0, 0});
    const Vec2 unitX = surface.designToScreen({1, 0}) - origin;
    const Vec2 unitY = surface.designToScreen({0, 1}) - origin;
    screen_ = AffineTransform{unitX.x, unitX.y, unitY.x, unitY.y, origin.x, origin.y};
    pixelScale_ = std::max(surface.scale(), 0.01f);

    scene.visit([&](Node& node, const AffineTransform& world, std::uint8_t opacity) {
        if (opacity > 0 && clipFor(node)) drawNode(node, screen_ * world, opacity);
    });
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SceneRenderer::clipFor(const Node& node) {
    // Whatever lies inside a scroll view shows only through its window.
    SDL_Rect clip = viewportClip_;
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(parent);
        if (!view) continue;
        const Size size = view->getViewSize();
        const Rect window =
            (screen_ * view->nodeToWorldTransform()).apply(Rect{0, 0, size.width, size.height});
        const int left = static_cast<int>(std::floor(window.minX()));
        const int top = static_cast<int>(std::floor(window.minY()));
        const SDL_Rect viewClip{left, top, static_cast<int>(std::ceil(window.maxX())) - left,
                                static_cast<int>(std::ceil(window.maxY())) - top};
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clip, &viewClip, &both)) return false;
        clip = both;
    }
    if (!SDL_RectEquals(&clip, &currentClip_)) {
        currentClip_ = clip;
        SDL_RenderSetClipRect(renderer_, &currentClip_);
    }
    return true;
}

void SceneRenderer::drawNode(Node& node, const AffineTransform& m, std::uint8_t opacity) {
    // Most derived kinds first: a progress timer and a menu item are nodes like any other.
    if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) return drawProgress(*timer, m, opacity);
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) return drawSprite(*sprite, m, opacity);
    if (auto* label = dynamic_cast<Label*>(&node)) return drawLabel(*label, m, opacity);
    if (auto* atlas = dynamic_cast<LabelAtlas*>(&node)) return drawAtlas(*atlas, m, opacity);
    if (auto* nine = dynamic_cast<Scale9Sprite*>(&node)) return drawNineSlice(*nine, m, opacity);
    if (auto* skeleton = dynamic_cast<SkeletonNode*>(&node)) return drawSkeleton(*skeleton, m, opacity);
    if (auto* box = dynamic_cast<EditBox*>(&node)) return drawEditBox(*box, m, opacity);
}

// ---- sprites

bool SceneRenderer::spriteQuad(const Sprite& sprite, TexturedQuad& quad) {
    Texture2D* texture = sprite.getTexture();
    if (!texture) return false;
    quad.texture = pixels_.pixelsFor(*texture);
    if (!quad.texture) return false;

    const Size content = sprite.getContentSize();
    const Rect source = sprite.getTextureRect();
    const SpriteFrame* frame = sprite.getSpriteFrame();
    const Vec2 offset = frame ? frame->offset() : Vec2{};
    // A trimmed frame sits inside the untrimmed box, its centre moved by the frame's offset.
    const float w = source.size.width;
    const float h = source.size.height;
    float x = (content.width - w) / 2 + offset.x;
    float y = (content.height - h) / 2 + offset.y;
    if (sprite.isFlippedX()) x = content.width - x - w;
    if (sprite.isFlippedY()) y = content.height - y - h;
    quad.local = {x, y, w, h};
    quad.source = source;
    quad.rotated = frame && frame->isRotated();
    quad.flipX = sprite.isFlippedX();
    quad.flipY = sprite.isFlippedY();
    return true;
}

void SceneRenderer::drawSprite(Sprite& sprite, const AffineTransform& m, std::uint8_t opacity) {
    if (!sprite.getTexture()) return;  // an empty sprite shows nothing
    TexturedQuad quad;
    if (!spriteQuad(sprite, quad)) {
        const Size size = sprite.getContentSize();
        const std::string& name =
            sprite.getResourceName().empty() ? sprite.getTexture()->key() : sprite.getResourceName();
        drawPlaceholder({0, 0, size.width, size.height}, m, name, opacity);
        return;
    }
    const Color3B tint = sprite.getColor();
    drawQuad(quad, m, {tint.r, tint.g, tint.b, opacity});
}

void SceneRenderer::drawProgress(ProgressTimer& timer, const AffineTransform& m, std::uint8_t opacity) {
    Sprite* sprite = timer.getSprite();
    if (!sprite || timer.getPercentage() <= 0.0f) return;
    const Rect filled = timer.filledRect();
    const std::uint8_t shown = mix(opacity, sprite->getOpacity());

    TexturedQuad quad;
    if (!spriteQuad(*sprite, quad)) {
        // A placeholder stands for the whole image; its name stays readable that way.
        drawPlaceholder(filled, m, sprite->getResourceName(), shown);
        return;
    }
    const Color3B tint = sprite->getColor();
    if (timer.getType() == ProgressTimer::Type::Radial &&
        timer.getPercentage() < ProgressTimer::kMaxPercent) {
        drawRadial(timer, quad, m, {tint.r, tint.g, tint.b, shown});
        return;
    }
    const Rect& l = quad.local;
    const float x0 = std::max(l.minX(), filled.minX());
    const float x1 = std::min(l.maxX(), filled.maxX());
    const float y0 = std::max(l.minY(), filled.minY());
    const float y1 = std::min(l.maxY(), filled.maxY());
    if (x1 <= x0 || y1 <= y0) return;
    if (!quad.rotated && l.size.width > 0 && l.size.height > 0) {
        // The part of the image under the filled part of the box; a flipped image is measured
        // from its mirrored side.
        const Rect& s = quad.source;
        const float left = quad.flipX ? l.maxX() - x1 : x0 - l.minX();
        const float right = quad.flipX ? l.maxX() - x0 : x1 - l.minX();
        const float top = quad.flipY ? y0 - l.minY() : l.maxY() - y1;
        const float bottom = quad.flipY ? y1 - l.minY() : l.maxY() - y0;
        const float u0 = s.minX() + left / l.size.width * s.size.width;
        const float u1 = s.minX() + right / l.size.width * s.size.width;
        const float v0 = s.minY() + top / l.size.height * s.size.height;
        const float v1 = s.minY() + bottom / l.size.height * s.size.height;
        quad.source = {u0, v0, u1 - u0, v1 - v0};
        quad.local = {x0, y0, x1 - x0, y1 - y0};
    }
    drawQuad(quad, m, {tint.r, tint.g, tint.b, shown});
}

void SceneRenderer::drawRadial(const ProgressTimer& timer, const TexturedQuad& quad, const AffineTransform& m,
                               Colour colour) {
    // The fill sweeps from twelve o'clock round the midpoint, clockwise (anticlockwise when
    // reversed). The swept part of the box is a fan of triangles from the midpoint to the box's
    // edge, broken at each corner the sweep passes, then cut to the image's own box.
    const Size size = timer.getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const Vec2 mid = timer.getMidpoint();
    const Vec2 centre{std::clamp(mid.x, 0.0f, 1.0f) * size.width,
                      std::clamp(mid.y, 0.0f, 1.0f) * size.height};
    const float turn = timer.isReverseDirection() ? -1.0f : 1.0f;
    const float sweep = timer.getPercentage() / ProgressTimer::kMaxPercent * kFullTurnRadians;

    // Where the ray at `angle` (radians clockwise from up, mirrored when reversed) leaves the box.
    auto edgeAt = [&](float angle) {
        const Vec2 direction{turn * std::sin(angle), std::cos(angle)};
        float reach = std::numeric_limits<float>::max();
        if (direction.x > kTinyLength) reach = std::min(reach, (size.width - centre.x) / direction.x);
        if (direction.x < -kTinyLength) reach = std::min(reach, -centre.x / direction.x);
        if (direction.y > kTinyLength) reach = std::min(reach, (size.height - centre.y) / direction.y);
        if (direction.y < -kTinyLength) reach = std::min(reach, -centre.y / direction.y);
        return Vec2{centre.x + direction.x * reach, centre.y + direction.y * reach};
    };
    // The angle of a corner, seen from the centre the same way.
    auto angleOf = [&](Vec2 corner) {
        float angle = std::atan2(turn * (corner.x - centre.x), corner.y - centre.y);
        if (angle < 0) angle += kFullTurnRadians;
        return angle;
    };

    std::array<float, 4> corners{angleOf({size.width, size.height}), angleOf({size.width, 0}),
                                 angleOf({0, 0}), angleOf({0, size.height})};
    std::sort(corners.begin(), corners.end());
    std::vector<Vec2> rim{edgeAt(0)};
    for (float angle : corners) {
        if (angle > 0 && angle < sweep) rim.push_back(edgeAt(angle));
    }
    rim.push_back(edgeAt(sweep));

    std::vector<Vec2> triangles;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const std::vector<Vec2> piece = clipToRect({centre, rim[i], rim[i + 1]}, quad.local);
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            triangles.insert(triangles.end(), {piece[0], piece[k], piece[k + 1]});
        }
    }
    drawTriangles(quad, triangles, m, colour);
}

void SceneRenderer::drawNineSlice(Scale9Sprite& sprite, const AffineTransform& m, std::uint8_t opacity) {
    const Size content = sprite.getContentSize();
    const Size original = sprite.getOriginalSize();
    Texture2D* texture = sprite.getTexture();
    SDL_Texture* pixels = texture ? pixels_.pixelsFor(*texture) : nullptr;
    if (!pixels) {
        drawPlaceholder({0, 0, content.width, content.height}, m, texture ? texture->key() : std::string{},
                        opacity);
        return;
    }
    // Where the image's pixels are: the whole texture, or a sheet frame's rectangle, which may
    // be trimmed (a smaller region placed inside the original by its offset) and turned.
    const SpriteFrame* frame = sprite.getSpriteFrame();
    const Rect stored = frame ? frame->rect() : Rect{0, 0, original.width, original.height};
    const bool rotated = frame && frame->isRotated();
    const Vec2 offset = frame ? frame->offset() : Vec2{};
    const float trimLeft = (original.width - stored.size.width) / 2 + offset.x;
    const float trimTop = (original.height - stored.size.height) / 2 - offset.y;  // the offset's y is up

    const Rect insets = sprite.getCapInsets();
    const std::array<float, 4> sourceX{0, insets.minX(), insets.maxX(), original.width};
    const std::array<float, 4> sourceY{0, insets.minY(), insets.maxY(), original.height};  // from the top

    // Corners keep their size unless the box is smaller than both together.
    auto edges = [](float left, float right, float total) {
        const float both = left + right;
        if (both > total && both > 0) {
            left *= total / both;
            right *= total / both;
        }
        return std::array<float, 4>{0, left, total - right, total};
    };
    const std::array<float, 4> destX = edges(sourceX[1], original.width - sourceX[2], content.width);
    const std::array<float, 4> destY =
        edges(sourceY[1], original.height - sourceY[2], content.height);  // from the top

    // A slice's span of the original, narrowed to what the trimmed region holds, and the same
    // share of its span on screen. False when the slice lies wholly in the trimmed-off margin.
    struct Span {
        float source0, source1, dest0, dest1;
    };
    auto narrow = [](Span& span, float kept0, float kept1) {
        const float from = std::max(span.source0, kept0);
        const float to = std::min(span.source1, kept1);
        if (to - from <= 0) return false;
        const float scale = (span.dest1 - span.dest0) / (span.source1 - span.source0);
        span = {from, to, span.dest0 + (from - span.source0) * scale,
                span.dest0 + (to - span.source0) * scale};
        return true;
    };

    const Color3B tint = sprite.getColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Span x{sourceX[column], sourceX[column + 1], destX[column], destX[column + 1]};
            Span y{sourceY[row], sourceY[row + 1], destY[row], destY[row + 1]};
            if (x.source1 <= x.source0 || y.source1 <= y.source0 || x.dest1 <= x.dest0 || y.dest1 <= y.dest0)
                continue;
            if (!narrow(x, trimLeft, trimLeft + stored.size.width) ||
                !narrow(y, trimTop, trimTop + stored.size.height))
                continue;
            // The slice in the frame's own pixels, then in the texture.
            const float u0 = x.source0 - trimLeft;
            const float u1 = x.source1 - trimLeft;
            const float v0 = y.source0 - trimTop;
            const float v1 = y.source1 - trimTop;
            TexturedQuad quad;
            quad.texture = pixels;
            quad.rotated = rotated;
            // A turned frame keeps the image's top edge along the texture's right-hand column.
            quad.source =
                rotated ? Rect{stored.minX() + stored.size.height - v1, stored.minY() + u0, u1 - u0, v1 - v0}
                        : Rect{stored.minX() + u0, stored.minY() + v0, u1 - u0, v1 - v0};
            quad.local = {x.dest0, content.height - y.dest1, x.dest1 - x.dest0, y.dest1 - y.dest0};
            quad.tiled = true;
            drawQuad(quad, m, {tint.r, tint.g, tint.b, opacity});
        }
    }
}

// ---- text

void SceneRenderer::drawLabel(Label& label, const AffineTransform& m, std::uint8_t opacity) {
    if (label.getString().empty()) return;
    const Size dimensions = label.getDimensions();
    const int outline = static_cast<int>(std::lround(label.getOutlineWidth() * pixelScale_));
    TextStyle style;
    style.fontFile = label.getFontFile();
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.getFontSize() * pixelScale_)));
    style.wrapWidth =
        dimensions.width > 0 ? static_cast<int>(std::lround(dimensions.width * pixelScale_)) : 0;
    style.align = label.getHorizontalAlignment();
    const RenderedText text = text_.render(label.getString(), style);
    if (!text.texture) return;

    const Size content = label.getContentSize();
    const float w = text.width / pixelScale_;
    const float h = text.height / pixelScale_;
    float x = 0;
    float y = 0;
    if (dimensions.width > 0 || dimensions.height > 0) {
        constexpr std::array kShareX{0.0f, 0.5f, 1.0f};  // left, centre, right
        constexpr std::array kShareY{1.0f, 0.5f, 0.0f};  // top, centre, bottom
        x = (content.width - w) * kShareX[static_cast<int>(label.getHorizontalAlignment())];
        y = (content.height - h) * kShareY[static_cast<int>(label.getVerticalAlignment())];
    } else {
        // The content size is the engine's estimate; the real text keeps the anchor where it is.
        const Vec2 anchor = label.getAnchorPoint();
        x = (content.width - w) * anchor.x;
        y = (content.height - h) * anchor.y;
    }

    const Color4B colour = label.getTextColor();
    const Color3B tint = label.getColor();
    const std::uint8_t alpha = scaleAlpha(colour.a, opacity);
    TexturedQuad quad;
    quad.texture = text.texture;
    quad.source = {0, 0, static_cast<float>(text.width), static_cast<float>(text.height)};

    if (label.isShadowEnabled()) {
        quad.local = {x, y, w, h};
        drawShadow(label, style, quad, m, opacity);
    }
    if (outline > 0) {
        TextStyle outlined = style;
        outlined.outlineWidth = outline;
        if (outlined.wrapWidth > 0) outlined.wrapWidth += 2 * outline;
        const RenderedText ring = text_.render(label.getString(), outlined);
        if (ring.texture) {
            const Color4B edge = label.getOutlineColor();
            const float grow = outline / pixelScale_;
            TexturedQuad around;
            around.texture = ring.texture;
            around.source = {0, 0, static_cast<float>(ring.width), static_cast<float>(ring.height)};
            around.local = {x - grow, y - grow, ring.width / pixelScale_, ring.height / pixelScale_};
            drawQuad(around, m, {edge.r, edge.g, edge.b, scaleAlpha(edge.a, opacity)});
        }
    }
    quad.local = {x, y, w, h};
    drawQuad(quad, m, {mix(colour.r, tint.r), mix(colour.g, tint.g), mix(colour.b, tint.b), alpha});
}

void SceneRenderer::drawShadow(const Label& label, const TextStyle& style, TexturedQuad quad,
                               const AffineTransform& m, std::uint8_t opacity) {
    const Color4B colour = label.getShadowColor();
    const Colour shade{colour.r, colour.g, colour.b, scaleAlpha(colour.a, opacity)};
    const Vec2 offset = label.getShadowOffset();
    quad.local.origin = {quad.local.minX() + offset.x, quad.local.minY() + offset.y};
    const int blur = static_cast<int>(std::lround(label.getShadowBlurRadius() * pixelScale_));
    if (blur <= 0) {
        drawQuad(quad, m, shade);
        return;
    }
    // Blurred once per text and size, then one copy a frame like the text itself.
    const RenderedText shadow = text_.renderBlurredShadow(label.getString(), style, blur);
    if (!shadow.texture) return;
    const float grow = static_cast<float>(blur) / pixelScale_;
    quad.texture = shadow.texture;
    quad.source = {0, 0, static_cast<float>(shadow.width), static_cast<float>(shadow.height)};
    quad.local = {quad.local.minX() - grow, quad.local.minY() - grow, shadow.width / pixelScale_,
                  shadow.height / pixelScale_};
    drawQuad(quad, m, shade);
}

void SceneRenderer::drawAtlas(LabelAtlas& atlas, const AffineTransform& m, std::uint8_t opacity) {
    const std::string& text = atlas.getString();
    Texture2D* texture = atlas.getTexture();
    SDL_Texture* pixels = texture ? pixels_.pixelsFor(*texture) : nullptr;
    if (!pixels) {
        drawAtlasInFallbackFont(atlas, m, opacity);
        return;
    }
    int textureWidth = 0;
    SDL_QueryTexture(pixels, nullptr, nullptr, &textureWidth, nullptr);
    const int itemWidth = atlas.getItemWidth();
    const int itemHeight = atlas.getItemHeight();
    if (itemWidth <= 0 || itemHeight <= 0) return;
    const int columns = textureWidth / itemWidth;
    if (columns <= 0) return;

    const Color3B tint = atlas.getColor();
    const int first = static_cast<unsigned char>(atlas.getStartChar());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int index = static_cast<unsigned char>(text[i]) - first;
        if (index < 0) continue;  // below the map: nothing to show, the slot stays empty
        TexturedQuad quad;
        quad.texture = pixels;
        quad.source = {static_cast<float>(index % columns * itemWidth),
                       static_cast<float>(index / columns * itemHeight), static_cast<float>(itemWidth),
                       static_cast<float>(itemHeight)};
        quad.local = {static_cast<float>(i) * itemWidth, 0, static_cast<float>(itemWidth),
                      static_cast<float>(itemHeight)};
        quad.tiled = true;
        drawQuad(quad, m, {tint.r, tint.g, tint.b, opacity});
    }
}

void SceneRenderer::drawAtlasInFallbackFont(LabelAtlas& atlas, const AffineTransform& m,
                                            std::uint8_t opacity) {
    // Without its map a number still reads: each character in the fallback font, as tall as a
    // cell of the map and centred in its cell, so the label keeps its size and its place.
    const float cellWidth = static_cast<float>(atlas.getItemWidth());
    const float cellHeight = static_cast<float>(atlas.getItemHeight());
    if (cellWidth <= 0 || cellHeight <= 0) return;
    TextStyle style;
    style.pixelSize = std::max(kMinimumTextPixels, static_cast<int>(std::lround(cellHeight * pixelScale_)));
    const Color3B tint = atlas.getColor();
    const std::string& text = atlas.getString();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Vec2 cellCentre{(static_cast<float>(i) + 0.5f) * cellWidth, cellHeight / 2};
        drawTextCentred(text_.render(std::string(1, text[i]), style), cellCentre, m,
                        {tint.r, tint.g, tint.b, opacity});
    }
}

void SceneRenderer::drawEditBox(EditBox& box, const AffineTransform& m, std::uint8_t opacity) {
    const std::string shown = box.getDisplayText();
    if (shown.empty()) return;
    // An empty box shows its placeholder, in the placeholder's own colour and size.
    const bool placeholder = box.getText().empty();
    const Color3B colour = placeholder ? box.getPlaceholderFontColor() : box.getFontColor();
    const float points = placeholder ? box.getPlaceholderFontSize() : box.getFontSize();
    TextStyle style;
    style.fontFile = box.getFontFile();
    style.pixelSize = std::max(1, static_cast<int>(std::lround(points * pixelScale_)));
    const RenderedText text = text_.render(shown, style);
    if (!text.texture) return;
    const Size content = box.getContentSize();
    const float w = text.width / pixelScale_;
    const float h = text.height / pixelScale_;
    TexturedQuad quad;
    quad.texture = text.texture;
    quad.source = {0, 0, static_cast<float>(text.width), static_cast<float>(text.height)};
    quad.local = {0, (content.height - h) / 2, w, h};  // left, centred on the box's height
    drawQuad(quad, m, {colour.r, colour.g, colour.b, opacity});
}

// ---- placeholders

void SceneRenderer::drawSkeleton(SkeletonNode& skeleton, const AffineTransform& m, std::uint8_t opacity) {
    const SkeletonData* data = skeleton.getData();
    if (!data) return;
    const float scale = skeleton.getSkeletonScale();
    const float w = data->size().width * scale;
    const float h = data->size().height * scale;
    // The skeleton stands on its origin, centred on it.
    std::string name = skeleton.getCurrentAnimation(0);
    if (name.empty()) name = data->jsonFile();
    drawPlaceholder({-w / 2, 0, w, h}, m, name, opacity, kSkeletonFill, kSkeletonEdge);
}

void SceneRenderer::drawPlaceholder(const Rect& local, const AffineTransform& m, const std::string& name,
                                    std::uint8_t opacity, Color4B fill, Color4B edge) {
    if (local.isEmpty()) return;
    drawBox(local, m, fill, edge, opacity);
    if (!name.empty()) drawCaption(name, {local.midX(), local.midY()}, m, opacity);
}

void SceneRenderer::drawCaption(const std::string& caption, Vec2 centre, const AffineTransform& m,
                                std::uint8_t opacity) {
    TextStyle style;
    style.pixelSize =
        std::max(kMinimumTextPixels, static_cast<int>(std::lround(kPlaceholderTextPoints * pixelScale_)));
    drawTextCentred(text_.render(caption, style), centre, m, {255, 255, 255, opacity});
}

void SceneRenderer::drawTextCentred(const RenderedText& text, Vec2 centre, const AffineTransform& m,
                                    Colour colour) {
    if (!text.texture) return;
    const float w = text.width / pixelScale_;
    const float h = text.height / pixelScale_;
    TexturedQuad quad;
    quad.texture = text.texture;
    quad.source = {0, 0, static_cast<float>(text.width), static_cast<float>(text.height)};
    quad.local = {centre.x - w / 2, centre.y - h / 2, w, h};
    drawQuad(quad, m, colour);
}

void SceneRenderer::drawBox(const Rect& local, const AffineTransform& m, Color4B fill, Color4B edge,
                            std::uint8_t opacity) {
    const std::array<Vec2, 4> corners{
        m.apply(Vec2{local.minX(), local.maxY()}), m.apply(Vec2{local.maxX(), local.maxY()}),
        m.apply(Vec2{local.maxX(), local.minY()}), m.apply(Vec2{local.minX(), local.minY()})};
    const SDL_Color inside{fill.r, fill.g, fill.b, scaleAlpha(fill.a, opacity)};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) vertices[i] = {toPoint(corners[i]), inside, {0, 0}};
    constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), 4, kIndices.data(), 6);

    std::array<SDL_FPoint, 5> outline{toPoint(corners[0]), toPoint(corners[1]), toPoint(corners[2]),
                                      toPoint(corners[3]), toPoint(corners[0])};
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, scaleAlpha(edge.a, opacity));
    SDL_RenderDrawLinesF(renderer_, outline.data(), static_cast<int>(outline.size()));
}

// ---- the one place pixels are put on screen

void SceneRenderer::drawQuad(const TexturedQuad& quad, const AffineTransform& m, Colour colour) {
    if (!quad.texture || quad.local.isEmpty() || quad.source.isEmpty() || colour.a == 0) return;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    if (textureWidth <= 0 || textureHeight <= 0) return;

    // Unturned, unmirrored and upright on screen: a plain copy, the software renderer's fast path.
    if (!quad.rotated && !quad.flipX && !quad.flipY && m.b == 0.0f && m.c == 0.0f && m.a > 0.0f &&
        m.d < 0.0f) {
        const Vec2 topLeft = m.apply(Vec2{quad.local.minX(), quad.local.maxY()});
        const SDL_FRect destination{topLeft.x, topLeft.y, quad.local.size.width * m.a,
                                    quad.local.size.height * -m.d};
        const SDL_Rect source{static_cast<int>(std::lround(quad.source.minX())),
                              static_cast<int>(std::lround(quad.source.minY())),
                              static_cast<int>(std::lround(quad.source.size.width)),
                              static_cast<int>(std::lround(quad.source.size.height))};
        SDL_SetTextureColorMod(quad.texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(quad.texture, colour.a);
        SDL_RenderCopyF(renderer_, quad.texture, &source, &destination);
        return;
    }
    if (!quad.tiled && copyTurned(quad, m, colour)) return;

    // Texture corners for the box's top-left, top-right, bottom-left and bottom-right. A frame
    // stored turned a quarter clockwise is read with its sides swapped.
    const Rect& s = quad.source;
    std::array<Vec2, 4> uv;
    if (quad.rotated) {
        uv = {Vec2{s.minX() + s.size.height, s.minY()},
              Vec2{s.minX() + s.size.height, s.minY() + s.size.width}, Vec2{s.minX(), s.minY()},
              Vec2{s.minX(), s.minY() + s.size.width}};
    } else {
        uv = {Vec2{s.minX(), s.minY()}, Vec2{s.maxX(), s.minY()}, Vec2{s.minX(), s.maxY()},
              Vec2{s.maxX(), s.maxY()}};
    }
    if (quad.flipX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (quad.flipY) {
        std::swap(uv[0], uv[2]);
        std::swap(uv[1], uv[3]);
    }
    const Rect& l = quad.local;
    const std::array<Vec2, 4> corners{Vec2{l.minX(), l.maxY()}, Vec2{l.maxX(), l.maxY()},
                                      Vec2{l.minX(), l.minY()}, Vec2{l.maxX(), l.minY()}};
    const SDL_Color tint{colour.r, colour.g, colour.b, colour.a};
    std::array<SDL_Vertex, 5> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[i] = {
            toPoint(m.apply(corners[i])),
            tint,
            {uv[i].x / static_cast<float>(textureWidth), uv[i].y / static_cast<float>(textureHeight)}};
    }
    // Four triangles around the centre rather than two: the software renderer copies a pair of
    // triangles that forms an upright rectangle as a plain blit and loses a quarter-turned
    // texture mapping on the way.
    vertices[4] = {{(vertices[0].position.x + vertices[3].position.x) / 2,
                    (vertices[0].position.y + vertices[3].position.y) / 2},
                   tint,
                   {(vertices[0].tex_coord.x + vertices[3].tex_coord.x) / 2,
                    (vertices[0].tex_coord.y + vertices[3].tex_coord.y) / 2}};
    constexpr std::array<int, 12> kIndices{4, 0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0};
    SDL_SetTextureColorMod(quad.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(quad.texture, 255);
    SDL_RenderGeometry(renderer_, quad.texture, vertices.data(), static_cast<int>(vertices.size()),
                       kIndices.data(), static_cast<int>(kIndices.size()));
}

bool SceneRenderer::copyTurned(const TexturedQuad& quad, const AffineTransform& m, Colour colour) {
    // The box's sides on screen; at right angles, the box is still a rectangle there.
    const Vec2 across{m.a, m.b};
    const Vec2 up{m.c, m.d};
    const float acrossLength = std::hypot(across.x, across.y);
    const float upLength = std::hypot(up.x, up.y);
    if (acrossLength <= kTinyLength || upLength <= kTinyLength) return false;
    if (std::abs(across.x * up.x + across.y * up.y) > kSkewTolerance * acrossLength * upLength) return false;

    // Screen y runs down: a copy turned clockwise by `radians` has its picture's down along
    // (-sin, cos). The box's up pointing that way means the transform mirrors it top to bottom.
    const float radians = std::atan2(across.y, across.x);
    const bool mirrored = -up.x * std::sin(radians) + up.y * std::cos(radians) > 0;
    bool flipAcross = quad.flipX;
    bool flipDown = quad.flipY != mirrored;
    double degrees = radians * kDegreesPerRadian;
    float width = quad.local.size.width * acrossLength;
    float height = quad.local.size.height * upLength;
    const Rect& s = quad.source;
    SDL_Rect source{static_cast<int>(std::lround(s.minX())), static_cast<int>(std::lround(s.minY())),
                    static_cast<int>(std::lround(s.size.width)),
                    static_cast<int>(std::lround(s.size.height))};
    if (quad.rotated) {
        // Stored a quarter turn clockwise: copied as stored and turned a quarter further back,
        // so its width is the picture's height and a flip of one is a flip of the other.
        std::swap(source.w, source.h);
        std::swap(width, height);
        std::swap(flipAcross, flipDown);
        degrees -= 90.0;
    }
    const Vec2 centre = m.apply(Vec2{quad.local.midX(), quad.local.midY()});
    const SDL_FRect destination{centre.x - width / 2, centre.y - height / 2, width, height};
    const auto flip = static_cast<SDL_RendererFlip>((flipAcross ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (flipDown ? SDL_FLIP_VERTICAL : 0));
    SDL_SetTextureColorMod(quad.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(quad.texture, colour.a);
    SDL_RenderCopyExF(renderer_, quad.texture, &source, &destination, degrees, nullptr, flip);
    return true;
}

void SceneRenderer::drawTriangles(const TexturedQuad& quad, const std::vector<Vec2>& points,
                                  const AffineTransform& m, Colour colour) {
    if (!quad.texture || points.size() < 3 || quad.local.isEmpty() || quad.source.isEmpty() || colour.a == 0)
        return;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    if (textureWidth <= 0 || textureHeight <= 0) return;

    // A point of the box to its texture pixel, by the same reading as drawQuad: y runs down in
    // the texture, flips mirror the box, a turned frame is read with its sides swapped.
    const Rect& l = quad.local;
    const Rect& s = quad.source;
    auto texel = [&](Vec2 p) {
        float across = (p.x - l.minX()) / l.size.width;
        float down = (l.maxY() - p.y) / l.size.height;
        if (quad.flipX) across = 1 - across;
        if (quad.flipY) down = 1 - down;
        if (quad.rotated)
            return Vec2{s.minX() + s.size.height * (1 - down), s.minY() + s.size.width * across};
        return Vec2{s.minX() + s.size.width * across, s.minY() + s.size.height * down};
    };
    const SDL_Color tint{colour.r, colour.g, colour.b, colour.a};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (Vec2 p : points) {
        const Vec2 uv = texel(p);
        vertices.push_back(
            {toPoint(m.apply(p)),
             tint,
             {uv.x / static_cast<float>(textureWidth), uv.y / static_cast<float>(textureHeight)}});
    }
    SDL_SetTextureColorMod(quad.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(quad.texture, 255);
    SDL_RenderGeometry(renderer_, quad.texture, vertices.data(), static_cast<int>(vertices.size() / 3 * 3),
                       nullptr, 0);
}

}  // namespace gn::host
