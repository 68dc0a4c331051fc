#include "Engine/Looks.h"

#include <cmath>

#include "Engine/ContentFiles.h"

namespace engine {

namespace {
const Look kFallback{"", LookShape::Rect, Color{0.6f, 0.6f, 0.65f, 1}, Color{0.2f, 0.2f, 0.25f, 1}, {1, 1}};
}  // namespace

std::optional<LookShape> lookShapeFromName(std::string_view name) {
    if (name == "rect") return LookShape::Rect;
    if (name == "circle") return LookShape::Circle;
    if (name == "diamond") return LookShape::Diamond;
    if (name == "triangle") return LookShape::Triangle;
    if (name == "hexagon") return LookShape::Hexagon;
    return std::nullopt;
}

std::optional<Color> parseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char ch = text[j];
            const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Looks::load(const std::string& contentPath, std::vector<JsonError>& errors) {
    std::string text, why;
    if (!ContentFiles::read(contentPath, text, why)) {
        errors.push_back({contentPath, "", why});
        return false;
    }
    return loadText(text, contentPath, errors);
}

bool Looks::loadText(std::string_view text, const std::string& fileLabel, std::vector<JsonError>& errors) {
    JsonError parseError;
    auto doc = Json::parseText(text, fileLabel, parseError);
    if (!doc) {
        errors.push_back(parseError);
        return false;
    }
    const std::size_t before = errors.size();
    JsonReader root(*doc, fileLabel, "", errors);
    JsonReader list = root.child("looks");
    std::vector<Look> out;
    auto readColor = [](JsonReader& r, std::string_view key, bool required, std::optional<Color>& into) {
        std::string hex;
        if (!(required ? r.required(key, hex) : r.optional(key, hex)) || hex.empty()) return;
        if (auto c = parseHexColor(hex)) into = c;
        else r.fail(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + hex + "\"");
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonReader r = list.element(i);
        Look look;
        r.required("prefix", look.prefix);
        std::optional<Color> color;
        readColor(r, "color", true, color);
        if (color) look.color = *color;
        readColor(r, "outline", false, look.outline);
        r.optionalEnum("shape", look.shape, lookShapeFromName);
        std::vector<float> size;
        if (r.optional("size", size) && r.has("size")) {
            if (size.size() != 2 || !(size[0] > 0) || !(size[1] > 0) || !std::isfinite(size[0]) || !std::isfinite(size[1]))
                r.fail("size", "expected two sizes above 0");
            else look.size = {size[0], size[1]};
        }
        for (const Look& earlier : out)
            if (earlier.prefix == look.prefix) r.fail("prefix", "\"" + look.prefix + "\" is given twice");
        out.push_back(std::move(look));
    }
    root.finish();
    if (errors.size() != before) return false;
    looks_ = std::move(out);
    memo_.clear();
    return true;
}

bool Looks::matches(std::string_view key, std::string_view name) {
    const bool whole = key.ends_with('$');
    if (whole) key.remove_suffix(1);
    if (name.size() < key.size() || (whole && name.size() != key.size())) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char k = key[i], c = name[i];
        if (k == '#' ? !(c >= '0' && c <= '9') : k != c) return false;
    }
    return true;
}

const Look* Looks::find(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
    const Look* best = nullptr;
    for (const Look& look : looks_) {
        const bool matches = Looks::matches(look.prefix, name) || Looks::matches(look.prefix, last);
        if (matches && (!best || look.prefix.size() > best->prefix.size())) best = &look;
    }
    return best;
}

const Look& Looks::of(const std::string& name) {
    auto it = memo_.find(name);
    if (it == memo_.end()) it = memo_.emplace(name, find(name)).first;
    return it->second ? *it->second : kFallback;
}

const Look& Looks::fallback() { return kFallback; }

void Looks::clear() {
    looks_.clear();
    memo_.clear();
}

}  // namespace engine
