// Draws the scene graph with an SDL_Renderer: every visible node in drawing order, with its
// world transform (position, anchor, scale, rotation), flips, opacity and tint. It keeps to
// what SDL's software renderer does well, so headless screenshots come out the same on every
// machine: axis-aligned copies where it can, rotated copies where the transform turns or
// mirrors a box, textured triangles only for what is not one whole box (radial fills, the
// pieces of nine slices and character maps, skewed boxes).
//
// Nodes inside a scroll view show only through its window.
//
// Art that is not there is still shown: a missing image as a translucent box of its size with
// the file name in small text, a skeleton (never posed here) as a box with the name of the
// animation it plays.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/host/TextRenderer.h"
#include "platform/host/TexturePixels.h"
#include "platform/scene/AffineTransform.h"

#include <SDL_rect.h>

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace gn {
class DesignSurface;
class EditBox;
class Label;
class LabelAtlas;
class Node;
class ProgressTimer;
class Scale9Sprite;
class Scene;
class SkeletonNode;
class Sprite;
}  // namespace gn

namespace gn::host {

class SceneRenderer {
public:
    // The name of a placeholder box is written this large, in design points.
    static constexpr float kPlaceholderTextPoints = 10.0f;
    // How often the pixels of textures the game has dropped are freed, in drawn frames.
    static constexpr int kPixelPruneFrames = 120;
    static constexpr Color4B kClearColor{0, 0, 0, 255};
    static constexpr Color4B kPlaceholderFill{90, 140, 200, 110};
    static constexpr Color4B kPlaceholderEdge{190, 215, 255, 220};
    static constexpr Color4B kSkeletonFill{110, 190, 120, 110};
    static constexpr Color4B kSkeletonEdge{200, 255, 200, 220};

    explicit SceneRenderer(SDL_Renderer* renderer);

    // Clears the target and draws the scene on the design surface's viewport. Does not present.
    void draw(Scene& scene, const DesignSurface& surface);
    // Draws the director's running scene on its surface; false, with nothing drawn, when none runs.
    bool drawRunningScene();

    SDL_Renderer* renderer() const { return renderer_; }

    TexturePixels& pixels() { return pixels_; }
    TextRenderer& text() { return text_; }

private:
    struct Colour {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    // A piece of a texture placed on a rectangle of a node's own space.
    struct TexturedQuad {
        SDL_Texture* texture = nullptr;
        Rect local;            // node space, y up
        Rect source;           // texture pixels, y down; the unturned size when `rotated`
        bool rotated = false;  // stored a quarter turn clockwise in the texture
        bool flipX = false;
        bool flipY = false;
        // Meets other quads edge to edge (nine slices, character-map glyphs): turned, it is
        // drawn as triangles, whose shared corners keep the seams shut.
        bool tiled = false;
    };

    // Sets the clip for a node (the viewport, narrowed by the windows of the scroll views it
    // lies in); false when nothing of it can show.
    bool clipFor(const Node& node);
    void drawNode(Node& node, const AffineTransform& world, std::uint8_t opacity);
    void drawSprite(Sprite& sprite, const AffineTransform& m, std::uint8_t opacity);
    void drawProgress(ProgressTimer& timer, const AffineTransform& m, std::uint8_t opacity);
    void drawLabel(Label& label, const AffineTransform& m, std::uint8_t opacity);
    void drawAtlas(LabelAtlas& atlas, const AffineTransform& m, std::uint8_t opacity);
    void drawAtlasInFallbackFont(LabelAtlas& atlas, const AffineTransform& m, std::uint8_t opacity);
    void drawNineSlice(Scale9Sprite& sprite, const AffineTransform& m, std::uint8_t opacity);
    void drawSkeleton(SkeletonNode& skeleton, const AffineTransform& m, std::uint8_t opacity);
    void drawEditBox(EditBox& box, const AffineTransform& m, std::uint8_t opacity);

    // A sprite's image on its own box, or false when it has no pixels (draw a placeholder).
    bool spriteQuad(const Sprite& sprite, TexturedQuad& quad);
    // The part of a radial fill that the percentage uncovers, cut out of the sprite's image.
    void drawRadial(const ProgressTimer& timer, const TexturedQuad& quad, const AffineTransform& m,
                    Colour colour);
    void drawQuad(const TexturedQuad& quad, const AffineTransform& m, Colour colour);
    // A quad that stays a rectangle on screen (turned, mirrored, stretched along its own
    // sides) as one rotated copy; false, and nothing drawn, when the transform skews it.
    bool copyTurned(const TexturedQuad& quad, const AffineTransform& m, Colour colour);
    // Triangles in the quad's local space (three points each), textured as the quad maps them.
    void drawTriangles(const TexturedQuad& quad, const std::vector<Vec2>& points, const AffineTransform& m,
                       Colour colour);
    // A label's shadow: the text texture (`quad`, rendered in `style`) drawn at the shadow
    // offset in the shadow's colour; with a blur radius, the text's blurred shadow instead.
    void drawShadow(const Label& label, const TextStyle& style, TexturedQuad quad, const AffineTransform& m,
                    std::uint8_t opacity);
    void drawBox(const Rect& local, const AffineTransform& m, Color4B fill, Color4B edge,
                 std::uint8_t opacity);
    void drawPlaceholder(const Rect& local, const AffineTransform& m, const std::string& name,
                         std::uint8_t opacity, Color4B fill = kPlaceholderFill,
                         Color4B edge = kPlaceholderEdge);
    // Text centred on a point of the node's space, in the fallback font.
    void drawCaption(const std::string& text, Vec2 centre, const AffineTransform& m, std::uint8_t opacity);
    // A rendered text centred on a point of the node, in its colour.
    void drawTextCentred(const RenderedText& text, Vec2 centre, const AffineTransform& m, Colour colour);

    SDL_Renderer* renderer_;
    TexturePixels pixels_;
    TextRenderer text_;
    int framesSincePrune_ = 0;
    float pixelScale_ = 1.0f;  // screen pixels per design point this frame
    AffineTransform screen_;   // design points to window pixels this frame
    SDL_Rect viewportClip_{};  // the show-all viewport
    SDL_Rect currentClip_{};   // what the renderer clips to now
};

}  // namespace gn::host
