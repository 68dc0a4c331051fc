#pragma once

#include <string>
#include <vector>

namespace engine {

// Measures lines of text (UTF-8, no line breaks) at a font size in pixels. The window's font
// answers exactly; headless, EstimatedTextMeasure stands in, so a layout can be checked without
// a display.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int lineWidth(const std::string& text, int pixelSize) = 0;
    // The distance from one line's top to the next one's.
    virtual int lineHeight(int pixelSize) = 0;
};

// The default face's advance widths for the printable ASCII letters (others count as wide
// letters), without kerning; within a pixel or so of what the window's font measures.
class EstimatedTextMeasure : public TextMeasure {
public:
    int lineWidth(const std::string& text, int pixelSize) override;
    int lineHeight(int pixelSize) override;
    static EstimatedTextMeasure& shared();
};

// A text laid out in a box: broken into lines at "\n" and between words, then shrunk step by step
// (down to minScale of its size) until it fits; what still does not fit is cut, its last line
// ending in "…". A box side of 0 sets no limit on that side.
struct TextLayout {
    std::vector<std::string> lines;
    int pixelSize = 0;
    int lineHeight = 0;
    bool shrunk = false;
    bool cut = false;  // some of the text is not shown

    // Height of the lines' ink: the last line counts its font size, not its line gap.
    int height() const;
    static TextLayout fit(TextMeasure& measure, const std::string& text, float boxWidth, float boxHeight,
                          float pixelSize, float minScale);
};

// Rich-text tags ("<b>", "<color=#fff>") removed: what is drawn and measured.
std::string plainText(const std::string& text);

}  // namespace engine
