// The pixels of engine textures, for drawing. The engine's textures know only their names and
// sizes (the game library stays free of SDL); the host reads each image file once with
// SDL2_image and keeps the GPU-side texture per texture key.
#pragma once

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace gn {
class Texture2D;
}

namespace gn::host {

class TexturePixels {
public:
    explicit TexturePixels(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;

    // Null when the texture has no file behind it (a stand-in or a placeholder for a missing
    // image) or its file cannot be decoded (logged once); the caller then draws a placeholder.
    SDL_Texture* pixelsFor(const Texture2D& texture);
    void clear();
    // Frees the pixels of every texture the engine's texture cache no longer holds (the game
    // purges its textures between screens); one still shown is simply read again.
    void dropUncached();
    std::size_t size() const { return cache_.size(); }

private:
    struct Entry {
        std::string fullPath;  // a key found again under another file is read again
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* load(const Texture2D& texture);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> cache_;  // by texture key
};

}  // namespace gn::host
