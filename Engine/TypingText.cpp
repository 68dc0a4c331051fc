/*
 * Turns elapsed game time into a growing prefix of the text. Each frame adds to a budget of steps,
 * each whole step moves the end past one character or tag, and the label is rewritten when the end
 * moved. play resets the run, and both onFrame and skip end it through finish.
 */
#include "Engine/TypingText.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Engine/Time.h"

namespace engine {

namespace {

// The end of the character (or whole tag) that starts at `at`; UTF-8 sequences stay whole.
std::size_t nextStop(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    if (s[at] == '<') {
        const std::size_t close = s.find('>', at);
        // For "<b>Hi" at 0 this gives 3, the whole tag. A '<' with no '>' after it falls through
        // and counts as a plain character.
        if (close != std::string::npos) return close + 1;
    }
    std::size_t end = at + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

void TypingText::play(std::string text) {
    fullText = std::move(text);
    *run_ = Run{};
    run_->typing = true;
    show(0);
}

void TypingText::skip() {
    if (!run_->typing) return;
    show(fullText.size());
    finish();
}

// play takes its argument by value, so the text is moved out and then back into the field intact.
void TypingText::onEnable() { play(std::move(fullText)); }

void TypingText::onFrame() {
    Run& r = *run_;
    if (!r.typing) return;
    // The fraction left over carries to the next frame: at 40 characters a second, a 0.03 s frame
    // gives 1.2, so one step is shown and 0.2 is kept.
    r.budget += Time::deltaTime() * charactersPerSecond;
    std::size_t length = r.shown;
    while (r.budget >= 1 && length < fullText.size()) {
        length = nextStop(fullText, length);
        r.budget -= 1;
    }
    if (length != r.shown) show(length);
    // Outside the loop, so an empty text also finishes, on the first frame after play.
    if (length >= fullText.size()) finish();
}

Text* TypingText::label() {
    if (Text* t = target.get()) return t;
    return owner()->getComponent<Text>();
}

void TypingText::show(std::size_t length) {
    run_->shown = length;
    // Without a label the progress still advances and finishes.
    if (Text* t = label()) t->text = fullText.substr(0, length);
}

void TypingText::finish() {
    // Cleared before the listeners run, so one that calls play starts a new run that stays
    // running.
    run_->typing = false;
    onFullyShown.invoke();
}

}  // namespace engine
