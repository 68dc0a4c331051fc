#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text through the font library, from one TrueType file. Fonts are opened per pixel size and
// kept; rendered lines are kept in a small cache, since labels repeat from frame to frame. Needs no
// display.
class SdlTextRasterizer : public TextRasterizer {
public:
    // The system's sans-serif face (DejaVu Sans); none when the font library or file is missing.
    static std::unique_ptr<SdlTextRasterizer> openDefault();
    static std::unique_ptr<SdlTextRasterizer> open(const std::string& fontPath);
    ~SdlTextRasterizer() override;

    const AlphaMask* renderLine(const std::string& text, int pixelSize) override;
    int lineWidth(const std::string& text, int pixelSize) override;
    int lineHeight(int pixelSize) override;

private:
    explicit SdlTextRasterizer(std::string path) : path_(std::move(path)) {}
    TTF_Font* font(int pixelSize);

    static constexpr std::size_t kCachedLines = 512;
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    using Key = std::pair<int, std::string>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return std::hash<std::string>()(k.second) * 31 + static_cast<std::size_t>(k.first); }
    };
    std::list<std::pair<Key, AlphaMask>> lines_;  // most recent first
    std::unordered_map<Key, std::list<std::pair<Key, AlphaMask>>::iterator, KeyHash> index_;
};

}  // namespace engine
