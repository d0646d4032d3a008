#include "platform/host/TextRenderer.h"

#include "platform/host/DrawingLibraries.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace gn::host {
namespace {

constexpr SDL_Color kGlyphWhite{255, 255, 255, 255};

int ttfAlign(TextHAlignment align) {
    switch (align) {
        case TextHAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextHAlignment::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// A cheap blur: the glyphs at their place at part strength, and a ring of weaker copies moved
// out by the radius. Where they all overlap it is nearly as strong as a sharp shadow; towards
// the edge it fades out.
struct BlurPass {
    float x, y;      // direction, in units of the blur radius
    float strength;  // share of the shadow's alpha
};
constexpr float kDiagonal = 0.7071f;
constexpr std::array<BlurPass, 9> kBlurPasses{{{0, 0, 0.5f},
                                               {1, 0, 0.25f},
                                               {-1, 0, 0.25f},
                                               {0, 1, 0.25f},
                                               {0, -1, 0.25f},
                                               {kDiagonal, kDiagonal, 0.25f},
                                               {-kDiagonal, kDiagonal, 0.25f},
                                               {kDiagonal, -kDiagonal, 0.25f},
                                               {-kDiagonal, -kDiagonal, 0.25f}}};

// White glyphs to their blurred shadow, `radius` pixels larger on every side: the passes laid
// over each other as copies of one colour blend, so drawing it once shows what drawing each
// pass in turn would. Null on failure.
SDL_Surface* blurredShadow(SDL_Surface* glyphs, int radius) {
    SDL_Surface* source = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return nullptr;
    const int width = source->w + 2 * radius;
    const int height = source->h + 2 * radius;
    SDL_Surface* shadow = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shadow) {
        SDL_FreeSurface(source);
        return nullptr;
    }
    // How much of what lies below shows through each pixel: 1 where no pass covers it.
    std::vector<float> through(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 1.0f);
    for (const BlurPass& pass : kBlurPasses) {
        // Texture rows run down, the directions up: the ring is symmetric either way.
        const int dx = radius + static_cast<int>(std::lround(pass.x * static_cast<float>(radius)));
        const int dy = radius - static_cast<int>(std::lround(pass.y * static_cast<float>(radius)));
        const float share = pass.strength / 255.0f;
        for (int y = 0; y < source->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * source->pitch);
            float* out = through.data() + static_cast<std::size_t>(y + dy) * width + dx;
            for (int x = 0; x < source->w; ++x) {
                const Uint32 alpha = row[x] >> 24;
                if (alpha != 0) out[x] *= 1.0f - static_cast<float>(alpha) * share;
            }
        }
    }
    SDL_FreeSurface(source);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shadow->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * shadow->pitch);
        const float* in = through.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<Uint32>(std::lround(255.0f * (1.0f - in[x])));
            row[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    return shadow;
}

}  // namespace

bool needsWideScriptFont(const std::string& text) {
    for (unsigned char byte : text) {
        if (byte >= 0xE0) return true;  // the lead byte of a sequence of three or four bytes
    }
    return false;
}

TextRenderer::~TextRenderer() {
    clear();
    // A font is only ever opened through the started libraries, so asking for them starts nothing.
    for (auto& [key, font] : fonts_) {
        if (font) drawingLibraries()->ttf.CloseFont(font);
    }
}

void TextRenderer::clear() {
    for (CachedText& cached : texts_) SDL_DestroyTexture(cached.text.texture);
    texts_.clear();
    textIndex_.clear();
}

TTF_Font* TextRenderer::open(const std::string& path, int pixelSize, int outline) {
    const std::string key = path + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(outline);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const DrawingLibraries* libraries = drawingLibraries();
    if (!libraries) return nullptr;
    TTF_Font* font = libraries->ttf.OpenFont(path.c_str(), pixelSize);
    if (font && outline > 0) libraries->ttf.SetFontOutline(font, outline);
    fonts_[key] = font;  // null is kept too: a font that does not open is not retried each frame
    return font;
}

TTF_Font* TextRenderer::fontFor(const std::string& text, const TextStyle& style) {
    if (!style.fontFile.empty()) {
        const std::string path = FileUtils::shared().fullPathForFilename(style.fontFile);
        if (path.empty()) {
            reportMissingFile("Renderer", style.fontFile);
        } else if (TTF_Font* font = open(path, style.pixelSize, style.outlineWidth)) {
            return font;
        } else {
            reportUnreadableFile("Renderer", style.fontFile, SDL_GetError());
        }
    }
    const char* fallback = needsWideScriptFont(text) ? kWideScriptFallbackFont : kLatinFallbackFont;
    if (TTF_Font* font = open(fallback, style.pixelSize, style.outlineWidth)) return font;
    reportUnreadableFile("Renderer", fallback, SDL_GetError());
    // The wide-script font covers Latin too, so it is the last resort for any text.
    return open(kWideScriptFallbackFont, style.pixelSize, style.outlineWidth);
}

std::string TextRenderer::keyFor(const std::string& text, const TextStyle& style) {
    return style.fontFile + '\n' + std::to_string(style.pixelSize) + '\n' +
           std::to_string(style.outlineWidth) + '\n' + std::to_string(style.wrapWidth) + '\n' +
           std::to_string(static_cast<int>(style.align)) + '\n' + text;
}

RenderedText TextRenderer::cached(const std::string& key) {
    const auto found = textIndex_.find(key);
    if (found == textIndex_.end()) return {};
    texts_.splice(texts_.begin(), texts_, found->second);
    return found->second->text;
}

RenderedText TextRenderer::keep(const std::string& key, SDL_Surface* surface) {
    if (!surface) return {};
    RenderedText rendered{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!rendered.texture) return {};
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);

    texts_.push_front({key, rendered});
    textIndex_[key] = texts_.begin();
    if (texts_.size() > kCachedTexts) {
        SDL_DestroyTexture(texts_.back().text.texture);
        textIndex_.erase(texts_.back().key);
        texts_.pop_back();
    }
    return rendered;
}

SDL_Surface* TextRenderer::rasterise(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fontFor(text, style);
    if (!font) return nullptr;
    const TtfFunctions& ttf = drawingLibraries()->ttf;  // a font was opened through them
    // A line break starts a new line as the engine's labels do; a width of 0 wraps at breaks only.
    if (style.wrapWidth > 0 || text.find('\n') != std::string::npos) {
        ttf.SetFontWrappedAlign(font, ttfAlign(style.align));
        return ttf.RenderUTF8_Blended_Wrapped(font, text.c_str(), kGlyphWhite,
                                              static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    }
    return ttf.RenderUTF8_Blended(font, text.c_str(), kGlyphWhite);
}

RenderedText TextRenderer::render(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return {};
    const std::string key = keyFor(text, style);
    if (const RenderedText found = cached(key); found.texture) return found;
    return keep(key, rasterise(text, style));
}

RenderedText TextRenderer::renderBlurredShadow(const std::string& text, const TextStyle& style,
                                               int blurPixels) {
    if (text.empty() || style.pixelSize <= 0 || blurPixels <= 0) return {};
    // A leading NUL keeps shadows apart from texts: no font file name starts with one.
    const std::string key = std::string(1, '\0') + std::to_string(blurPixels) + '\n' + keyFor(text, style);
    if (const RenderedText found = cached(key); found.texture) return found;
    SDL_Surface* glyphs = rasterise(text, style);
    if (!glyphs) return {};
    SDL_Surface* shadow = blurredShadow(glyphs, blurPixels);
    SDL_FreeSurface(glyphs);
    return keep(key, shadow);
}

}  // namespace gn::host
