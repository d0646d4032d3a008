#include "platform/host/TextRenderer.h"

#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"

#include <SDL.h>
#include <SDL_ttf.h>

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

}  // namespace

bool needsWideScriptFont(const std::string& text) {
    for (unsigned char byte : text) {
        if (byte >= 0xE0) return true;  // the lead byte of a sequence of three or four bytes
    }
    return false;
}

TextRenderer::~TextRenderer() {
    clear();
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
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
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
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
            reportUnreadableFile("Renderer", style.fontFile, TTF_GetError());
        }
    }
    const char* fallback = needsWideScriptFont(text) ? kWideScriptFallbackFont : kLatinFallbackFont;
    if (TTF_Font* font = open(fallback, style.pixelSize, style.outlineWidth)) return font;
    reportUnreadableFile("Renderer", fallback, TTF_GetError());
    // The wide-script font covers Latin too, so it is the last resort for any text.
    return open(kWideScriptFallbackFont, style.pixelSize, style.outlineWidth);
}

RenderedText TextRenderer::render(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return {};
    const std::string key = style.fontFile + '\n' + std::to_string(style.pixelSize) + '\n' +
                            std::to_string(style.outlineWidth) + '\n' + std::to_string(style.wrapWidth) +
                            '\n' + std::to_string(static_cast<int>(style.align)) + '\n' + text;
    if (auto found = textIndex_.find(key); found != textIndex_.end()) {
        texts_.splice(texts_.begin(), texts_, found->second);
        return found->second->text;
    }

    TTF_Font* font = fontFor(text, style);
    if (!font) return {};
    SDL_Surface* surface = nullptr;
    if (style.wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, ttfAlign(style.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kGlyphWhite,
                                                 static_cast<Uint32>(style.wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), kGlyphWhite);
    }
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

}  // namespace gn::host
