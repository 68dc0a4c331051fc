/*
 * Renders lines of UTF-8 text into alpha masks with SDL_ttf and measures them, all from one font
 * file. Rendering and measuring get their font from the same per-size table, which opens a size on
 * first use. Finished masks sit in a list ordered by last use, with a hash index into it. A
 * pointer returned by renderLine points into that list, so it holds only until its line is evicted
 * or the rasterizer is destroyed.
 */
#include "Engine/Sdl/SdlTextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "Engine/Log.h"

namespace engine {

namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<SdlTextRasterizer> SdlTextRasterizer::openDefault() { return open(kDefaultFont); }

std::unique_ptr<SdlTextRasterizer> SdlTextRasterizer::open(const std::string& fontPath) {
    if (!std::filesystem::is_regular_file(fontPath)) {
        Log::error("text", "no font at " + fontPath + "; text is not drawn");
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error("text", std::string("the font library does not start: ") + TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlTextRasterizer>(new SdlTextRasterizer(fontPath));
}

SdlTextRasterizer::~SdlTextRasterizer() {
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* SdlTextRasterizer::font(int pixelSize) {
    // Sizes are held to 4 to 400, so a request for 2 shares the font opened for 4.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) Log::error("text", std::string("cannot open the font: ") + TTF_GetError());
    // A failed open is stored as null too, so each size is tried and logged once.
    fonts_[pixelSize] = f;
    return f;
}

const AlphaMask* SdlTextRasterizer::renderLine(const std::string& text, int pixelSize) {
    Key key{pixelSize, text};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node to the front without invalidating iterators, so index_ needs no
        // update.
        lines_.splice(lines_.begin(), lines_, it->second);
        return &it->second->second;
    }
    TTF_Font* f = font(pixelSize);
    if (!f || text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    AlphaMask mask;
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
        mask.width = rgba->w;
        mask.height = rgba->h;
        mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are pitch bytes apart, which can be more than width * 4. RGBA32 has alpha as
            // the fourth byte on either byte order.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(s);
    lines_.emplace_front(key, std::move(mask));
    index_[key] = lines_.begin();
    if (lines_.size() > kCachedLines) {
        // The index entry goes first, while the key it is looked up by still exists in the list.
        index_.erase(lines_.back().first);
        lines_.pop_back();
    }
    return &lines_.front().second;
}

int SdlTextRasterizer::lineWidth(const std::string& text, int pixelSize) {
    TTF_Font* f = font(pixelSize);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlTextRasterizer::lineHeight(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

}  // namespace engine
