// Writes the stand-in art of StandInArt.h into a folder: run by the build, which puts the
// images and skeletons into its stand-in asset folder. Usage: gravenook_stand_in_art OUTPUT_DIR
#include "app/StandInArt.h"
#include "platform/host/TextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace gravenook::standin {
namespace {

// The name is written as large as fits, up to this, and left out below the smallest size.
constexpr int kLargestCaptionPixels = 20;
constexpr int kSmallestCaptionPixels = 7;
constexpr int kCaptionMargin = 3;
constexpr SDL_Color kCaptionColour{255, 255, 255, 255};

// A lighter edge of the same tint frames the box, so neighbouring boxes stay apart.
Uint32 edgeColour(const SDL_PixelFormat* format, gn::Color4B tint) {
    // The sum is done in int, so the cap works before the value is narrowed: 100 becomes 170,
    // while 200 gives 270 and is held at 255 instead of wrapping to 14. Alpha is passed through
    // unlightened.
    auto lighter = [](std::uint8_t c) { return static_cast<Uint8>(std::min(255, c + 70)); };
    return SDL_MapRGBA(format, lighter(tint.r), lighter(tint.g), lighter(tint.b), tint.a);
}

// Looks for a size at which the caption fits the width, opening the font afresh for each try, then
// centres it on the box. A box too low or too narrow, or a font that cannot be opened, simply
// stays without a caption; nothing is reported to the caller.
void writeCaption(SDL_Surface* box, const std::string& caption) {
    const int room = box->w - 2 * kCaptionMargin;
    // Two thirds of the height inside the margins, at most 20. A box 40 high gives 22, cut to 20;
    // one 16 high gives 6, so the loop is never entered and no text is drawn.
    int pixels = std::min(kLargestCaptionPixels, (box->h - 2 * kCaptionMargin) * 2 / 3);
    while (pixels >= kSmallestCaptionPixels) {
        TTF_Font* font = TTF_OpenFont(gn::host::kLatinFallbackFont, pixels);
        if (!font) return;
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font, caption.c_str(), &width, &height);
        if (width <= room) {
            if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, caption.c_str(), kCaptionColour)) {
                SDL_Rect where{(box->w - text->w) / 2, (box->h - text->h) / 2, text->w, text->h};
                SDL_BlitSurface(text, nullptr, box, &where);
                SDL_FreeSurface(text);
            }
            TTF_CloseFont(font);
            return;
        }
        TTF_CloseFont(font);
        // Scales the size by the overshoot: at 20 pixels, a text 188 wide in a room of 94 is next
        // tried at 10. Taking at least one pixel off each time makes the loop end even when
        // rounding would repeat the size, and the lower bound of 1 keeps a zero width out of the
        // division.
        pixels = std::min(pixels - 1, pixels * room / std::max(width, 1));
    }
}

// The image's box, filled, framed and captioned; null when the surface cannot be made.
SDL_Surface* drawBox(const StandInImage& image, const std::string& name) {
    // The caller owns the returned surface and must free it.
    SDL_Surface* box =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!box) return nullptr;
    const gn::Color4B tint = image.tint;
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, tint.r, tint.g, tint.b, tint.a));
    // A box of two pixels or less in either direction would be nothing but edge, so it keeps the
    // plain fill, as do images that are not captioned.
    if (image.captioned && image.width > 2 && image.height > 2) {
        const Uint32 edge = edgeColour(box->format, tint);
        const SDL_Rect sides[] = {{0, 0, image.width, 1},
                                  {0, image.height - 1, image.width, 1},
                                  {0, 0, 1, image.height},
                                  {image.width - 1, 0, 1, image.height}};
        for (const SDL_Rect& side : sides) SDL_FillRect(box, &side, edge);
        writeCaption(box, name);
    }
    return box;
}

// Through a temporary file, so an interrupted build leaves no half-written image.
bool savePng(SDL_Surface* surface, const std::string& name, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / name;
    const std::filesystem::path temporary = folder / (name + ".tmp");
    const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
    std::error_code error;
    // Both names lie in the same folder, so the rename stays within one file system. The
    // error_code overload reports failure through the result instead of throwing.
    if (saved) std::filesystem::rename(temporary, target, error);
    return saved && !error;
}

bool saveText(const std::string& text, const std::string& name, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / name;
    const std::filesystem::path temporary = folder / (name + ".tmp");
    {
        // The inner scope closes the stream before the rename, so the file that gets the final
        // name is complete.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // The stream's failure state is sticky, so this one test also catches a failed open or a
        // failed write above.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    return !error;
}

bool writeImage(const StandInImage& image, const std::string& name, const std::filesystem::path& folder) {
    SDL_Surface* box = drawBox(image, name);
    if (!box) return false;
    const bool saved = savePng(box, name, folder);
    SDL_FreeSurface(box);
    return saved;
}

// The frames side by side on one row of the sheet's image, and the sheet's description.
bool writeSheet(const std::filesystem::path& folder) {
    // The names are gathered first because the sheet's width depends on their number, and one
    // image may stand for several names. The pointers refer to elements of kStandInSheetFrames
    // itself, so they outlive the loop.
    std::vector<std::pair<std::string, const StandInImage*>> frames;
    for (const StandInImage& image : kStandInSheetFrames) {
        for (const std::string& name : fileNamesOf(image)) frames.emplace_back(name, &image);
    }
    const int width = kStandInFrameWidth * static_cast<int>(frames.size());
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, kStandInFrameHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
        "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    const std::string size =
        "{" + std::to_string(kStandInFrameWidth) + "," + std::to_string(kStandInFrameHeight) + "}";
    int x = 0;
    for (const auto& [name, image] : frames) {
        if (SDL_Surface* box = drawBox(*image, name)) {
            SDL_Rect where{x, 0, box->w, box->h};
            SDL_BlitSurface(box, nullptr, sheet, &where);
            SDL_FreeSurface(box);
        }
        // The same x places the box in the image and goes into textureRect, so the two must
        // advance together. With frames 64 wide, the third one starts at {128,0}. A zero offset
        // and equal sprite and source sizes describe an untrimmed frame.
        plist += "<key>" + name + "</key>\n<dict>\n<key>aliases</key><array/>\n" +
                 "<key>spriteOffset</key><string>{0,0}</string>\n<key>spriteSize</key><string>" + size +
                 "</string>\n<key>spriteSourceSize</key><string>" + size +
                 "</string>\n<key>textureRect</key><string>{{" + std::to_string(x) + ",0}," + size +
                 "}</string>\n<key>textureRotated</key><false/>\n</dict>\n";
        x += kStandInFrameWidth;
    }
    const std::string texture(kStandInSheetImage);
    plist += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>3</integer>\n" +
             std::string("<key>textureFileName</key><string>") + texture +
             "</string>\n<key>size</key><string>{" + std::to_string(width) + "," +
             std::to_string(kStandInFrameHeight) + "}</string>\n</dict>\n</dict>\n</plist>\n";
    // The description is written only once the image is in place, so a failed image save leaves
    // the plist untouched.
    const bool saved =
        savePng(sheet, texture, folder) && saveText(plist, std::string(kStandInSheet) + ".plist", folder);
    SDL_FreeSurface(sheet);
    return saved;
}

bool writeSkeleton(const StandInSkeleton& skeleton, const std::filesystem::path& folder) {
    return saveText(skeletonJson(skeleton), std::string(skeleton.stem) + ".json", folder);
}

int run(const std::filesystem::path& folder) {
    std::error_code error;
    // An existing folder also makes the return value false, so only the error code tells failure
    // apart.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "stand-in art: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Captions need the font library, so it stays open until the images and the sheet are drawn;
    // the skeletons are only text and come after TTF_Quit.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "stand-in art: %s\n", TTF_GetError());
        return 1;
    }
    // Failures are counted rather than returned at once, so one run reports every file that failed
    // and still exits with 1.
    int failed = 0;
    for (const StandInImage& image : kStandInImages) {
        for (const std::string& name : fileNamesOf(image)) {
            if (!writeImage(image, name, folder)) {
                std::fprintf(stderr, "stand-in art: cannot write %s: %s\n", name.c_str(), SDL_GetError());
                ++failed;
            }
        }
    }
    if (!writeSheet(folder)) {
        std::fprintf(stderr, "stand-in art: cannot write the sheet %s: %s\n",
                     std::string(kStandInSheet).c_str(), SDL_GetError());
        ++failed;
    }
    TTF_Quit();
    for (const StandInSkeleton& skeleton : kStandInSkeletons) {
        if (!writeSkeleton(skeleton, folder)) {
            std::fprintf(stderr, "stand-in art: cannot write %s.json\n", std::string(skeleton.stem).c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace gravenook::standin

int main(int argc, char** argv) {
    // A wrong call exits with 2, apart from the 1 that run returns when making the art fails.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    return gravenook::standin::run(argv[1]);
}
