// Shared by the tests that draw: a temporary folder, PNG files made on the spot, and reading back
// the pixels of a drawn surface or a written screenshot.
#pragma once

#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gn::host::testsupport {

// Host tests name the shared temporary folder through this namespace.
using TempFolder = gn::testing::TempFolder;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Block {
    SDL_Rect rect;
    Rgba colour;
};

// Writes a PNG of the given size made of coloured blocks over transparency.
inline bool writePng(const std::string& path, int width, int height, const std::vector<Block>& blocks) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (const Block& block : blocks) {
        SDL_FillRect(
            surface, &block.rect,
            SDL_MapRGBA(surface->format, block.colour.r, block.colour.g, block.colour.b, block.colour.a));
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// A surface owned by the test: a PNG read back, or a drawing target.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The PNG at `path`, or null (IMG_GetError says why).
inline Surface loadPng(const std::string& path) {
    return Surface(IMG_Load(path.c_str()));
}

inline Rgba pixelAt(SDL_Surface* surface, int x, int y) {
    Rgba out;
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return out;
    SDL_LockSurface(surface);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGBA(value, surface->format, &out.r, &out.g, &out.b, &out.a);
    SDL_UnlockSurface(surface);
    return out;
}

// Colours compared channel by channel with a small tolerance for blending rounding.
inline bool near(Rgba a, Rgba b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace gn::host::testsupport
