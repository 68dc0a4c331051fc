/*
 * Breaks text into lines, shrinks it until it fits a box, and cuts what still does not fit.
 * TextLayout::fit wraps the text again at each size it tries and gets widths and line heights from
 * the TextMeasure it is given, so the same steps serve a real font or the estimate here. Only at
 * the smallest size does it drop lines and add ellipses. It does not remove tags; plainText does
 * that separately.
 */
#include "Engine/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Advances in thousandths of the font size, for ' ' (32) to '~' (126).
constexpr std::array<short, 95> kAdvance{
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,   //
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,   //
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  //
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,   //
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,   //
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};
constexpr int kWideLetter = 1000;
constexpr int kLineGap = 1165;
const std::string kEllipsis = "\xE2\x80\xA6";

// UTF-8 marks every byte of a letter after its first with the top bits 10.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// `line` without its last letter (a whole UTF-8 sequence) and trailing spaces.
void dropLastLetter(std::string& line) {
    while (!line.empty() && isContinuation(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!line.empty()) line.pop_back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

// Gives at least one line: empty text yields one empty line, and a trailing line break yields an
// empty last line. A width of 0 or less turns word breaking off.
std::vector<std::string> wrap(TextMeasure& measure, const std::string& text, float width, int size) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        while (width > 0 && measure.lineWidth(paragraph, size) > width) {
            // Break at the last space that keeps the line inside the box (at the first one if none).
            std::size_t cut = std::string::npos;
            for (std::size_t sp = paragraph.find(' '); sp != std::string::npos; sp = paragraph.find(' ', sp + 1)) {
                if (cut != std::string::npos && measure.lineWidth(paragraph.substr(0, sp), size) > width) break;
                cut = sp;
            }
            // A single word wider than the box stays whole; fit then shrinks it or cuts its end.
            if (cut == std::string::npos) break;
            lines.push_back(paragraph.substr(0, cut));
            // The space at the break goes too, so the paragraph gets shorter on each pass and the
            // loop ends.
            paragraph.erase(0, cut + 1);
        }
        lines.push_back(std::move(paragraph));
        start = end + 1;
    }
    return lines;
}

}  // namespace

int EstimatedTextMeasure::lineWidth(const std::string& text, int pixelSize) {
    // Each letter's advance is rounded to whole pixels, as a hinted font does.
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A multi-byte letter is counted once, at its first byte, which lies above 126 and so
        // takes the wide advance.
        if (isContinuation(c)) continue;
        const int advance = c >= 32 && c < 127 ? kAdvance[c - 32] : kWideLetter;
        // A space at 20 pixels is 318 * 20 / 1000 = 6.36, counted as 6.
        width += static_cast<int>(std::lround(advance * pixelSize / 1000.0));
    }
    return width;
}

int EstimatedTextMeasure::lineHeight(int pixelSize) {
    return static_cast<int>(std::ceil(kLineGap * pixelSize / 1000.0));
}

EstimatedTextMeasure& EstimatedTextMeasure::shared() {
    static EstimatedTextMeasure measure;
    return measure;
}

int TextLayout::height() const {
    if (lines.empty()) return 0;
    // Three lines at size 20 with a line height of 24 take 24 * 2 + 20 = 68.
    return lineHeight * static_cast<int>(lines.size() - 1) + pixelSize;
}

TextLayout TextLayout::fit(TextMeasure& measure, const std::string& text, float boxWidth, float boxHeight,
                           float pixelSize, float minScale) {
    const int full = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // Size 36 with a scale of 0.6 may go down to 22 (21.6 rounded up). The clamp keeps it at 1
    // pixel or more and never above the full size.
    const int smallest = std::clamp(static_cast<int>(std::ceil(full * minScale)), 1, full);
    TextLayout layout;
    const auto fitsBox = [&](const TextLayout& l) {
        if (boxHeight > 0 && l.height() > boxHeight) return false;
        if (boxWidth <= 0) return true;
        return std::all_of(l.lines.begin(), l.lines.end(),
                           [&](const std::string& line) { return measure.lineWidth(line, l.pixelSize) <= boxWidth; });
    };
    // Each step takes off about 8 percent and at least one pixel, so the loop always reaches the
    // smallest size: 36, 33, 30, 27, 24, 22.
    for (int size = full;; size = std::max(smallest, std::min(size - 1, static_cast<int>(size * 0.92f)))) {
        layout.pixelSize = size;
        layout.lineHeight = measure.lineHeight(size);
        layout.lines = wrap(measure, text, boxWidth, size);
        layout.shrunk = size < full;
        if (fitsBox(layout)) return layout;
        if (size == smallest) break;
    }
    // At the smallest size: keep the lines that fit in height, and end each line still too wide,
    // and the last kept line when lines were dropped, with an ellipsis.
    layout.cut = true;
    std::size_t keep = layout.lines.size();
    if (boxHeight > 0) {
        // The inverse of height(): a box 70 high at size 20 and line height 24 has room for (70 -
        // 20) / 24 = 2 further lines, plus the first one, so 3.
        const int room = layout.lineHeight > 0
                             ? static_cast<int>((boxHeight - layout.pixelSize) / static_cast<float>(layout.lineHeight)) + 1
                             : 1;
        // One line is kept even when the box is lower than a single line.
        keep = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(room, 1)), 1, layout.lines.size());
    }
    const bool dropped = keep < layout.lines.size();
    layout.lines.resize(keep);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        std::string& line = layout.lines[i];
        const bool mustEnd = dropped && i + 1 == layout.lines.size();
        if (!mustEnd && (boxWidth <= 0 || measure.lineWidth(line, layout.pixelSize) <= boxWidth)) continue;
        // Stops at an empty line, so a box narrower than the ellipsis still gets the ellipsis
        // alone.
        while (!line.empty() && boxWidth > 0 && measure.lineWidth(line + kEllipsis, layout.pixelSize) > boxWidth)
            dropLastLetter(line);
        line += kEllipsis;
    }
    return layout;
}

// Drops everything from a '<' up to the next '>'. A '>' outside a tag is kept, and a '<' that is
// never closed drops the rest of the text.
std::string plainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out.push_back(c);
    }
    return out;
}

}  // namespace engine
