// Text as textures, with SDL2_ttf. A label's own font file is used when the resource lookup
// finds it; otherwise a fallback: a font that covers Korean and Japanese for text that needs
// it, DejaVu Sans for the rest. Glyphs are rendered white, so one texture serves the text
// colour, the shadow in its colour and any tint through colour modulation. A blurred shadow is
// its own white texture, softened once when its text is first drawn and kept like the text.
#pragma once

#include "platform/scene/Label.h"

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gn::host {

// The fallback fonts of a Debian desktop (fonts-wqy-microhei, fonts-dejavu-core).
inline constexpr const char* kWideScriptFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kLatinFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TextStyle {
    std::string fontFile;  // as the game names it ("fonts/POP.otf"); empty: the fallback
    int pixelSize = 12;    // the font size in screen pixels
    int outlineWidth = 0;  // pixels; > 0 renders the glyphs' outline only
    int wrapWidth = 0;     // pixels; > 0 wraps lines at this width
    TextHAlignment align = TextHAlignment::Left;
};

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels
    int height = 0;
};

class TextRenderer {
public:
    // Rendered texts kept for reuse; the least recently used go first.
    static constexpr std::size_t kCachedTexts = 512;

    explicit TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Null texture when the text is empty or no font could be opened (logged once per font).
    RenderedText render(const std::string& text, const TextStyle& style);
    // The text's shadow softened by `blurPixels` (> 0): the glyphs spread by that much on every
    // side, so the texture is larger than the text's by twice the radius each way. Kept until
    // the text, its style or the radius changes; the shadow's colour is a colour modulation.
    RenderedText renderBlurredShadow(const std::string& text, const TextStyle& style, int blurPixels);
    void clear();

private:
    struct CachedText {
        std::string key;
        RenderedText text;
    };

    static std::string keyFor(const std::string& text, const TextStyle& style);
    // The cached texture under `key`, now the most recently used; null texture when none.
    RenderedText cached(const std::string& key);
    // Makes a texture of `surface` (freed here), keeps it under `key`, and drops the least
    // recently used past the limit.
    RenderedText keep(const std::string& key, SDL_Surface* surface);
    // The text in white glyphs on a clear ground; null on failure.
    SDL_Surface* rasterise(const std::string& text, const TextStyle& style);
    TTF_Font* fontFor(const std::string& text, const TextStyle& style);
    TTF_Font* open(const std::string& path, int pixelSize, int outline);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, TTF_Font*> fonts_;  // by path, size and outline; null: cannot open
    std::list<CachedText> texts_;                       // most recently used first
    std::unordered_map<std::string, std::list<CachedText>::iterator> textIndex_;
};

// True when the text holds characters outside Latin, Greek and Cyrillic (Hangul, kana, CJK),
// judged by the UTF-8 sequence lengths: those take three bytes or more.
bool needsWideScriptFont(const std::string& text);

}  // namespace gn::host
