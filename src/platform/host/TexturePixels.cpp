/*
 * Decodes an engine texture's image file into an SDL texture and remembers the result by texture
 * key, along with the path it was read from. A lookup reads the file only when the key is new or
 * its path has changed. The cache owns the textures it hands out: a pointer is good until its
 * entry is replaced, dropped or cleared.
 */
#include "platform/host/TexturePixels.h"

#include "platform/host/DrawingLibraries.h"
#include "platform/resources/MissingFileLog.h"
#include "platform/resources/Texture2D.h"
#include "platform/resources/TextureCache.h"

#include <SDL.h>

namespace gn::host {

TexturePixels::~TexturePixels() {
    clear();
}

void TexturePixels::clear() {
    for (auto& [key, entry] : cache_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    cache_.clear();
}

void TexturePixels::dropUncached() {
    for (auto entry = cache_.begin(); entry != cache_.end();) {
        const Texture2D* cached = TextureCache::shared().textureForKey(entry->first);
        // The path counts as well as the key, so an entry whose key now stands for another file
        // goes too. A failed read dropped here gets another try at its next lookup.
        if (cached && cached->fullPath() == entry->second.fullPath) {
            ++entry;
            continue;
        }
        if (entry->second.texture) SDL_DestroyTexture(entry->second.texture);
        entry = cache_.erase(entry);
    }
}

SDL_Texture* TexturePixels::pixelsFor(const Texture2D& texture) {
    if (texture.isPlaceholder() || texture.fullPath().empty()) return nullptr;
    auto found = cache_.find(texture.key());
    if (found != cache_.end() && found->second.fullPath == texture.fullPath()) return found->second.texture;
    if (found != cache_.end()) {
        if (found->second.texture) SDL_DestroyTexture(found->second.texture);
        cache_.erase(found);
    }
    // A failed read is remembered as null too, so a broken file is tried (and logged) once.
    SDL_Texture* pixels = load(texture);
    cache_[texture.key()] = Entry{texture.fullPath(), pixels};
    return pixels;
}

SDL_Texture* TexturePixels::load(const Texture2D& texture) {
    const DrawingLibraries* libraries = drawingLibraries();
    if (!libraries) return nullptr;
    SDL_Surface* surface = libraries->image.Load(texture.fullPath().c_str());
    if (!surface) {
        reportUnreadableFile("Renderer", texture.key(), SDL_GetError());
        return nullptr;
    }
    SDL_Texture* pixels = SDL_CreateTextureFromSurface(renderer_, surface);
    // The texture has its own copy of the pixels, so the surface is freed before the check, on
    // success and failure alike.
    SDL_FreeSurface(surface);
    if (!pixels) {
        reportUnreadableFile("Renderer", texture.key(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
    return pixels;
}

}  // namespace gn::host
