#pragma once

#include <cstddef>
#include <string>

#include "Engine/Component.h"
#include "Engine/FreshOnCopy.h"
#include "Engine/Listeners.h"
#include "Engine/Object.h"

namespace engine {

class Text;

// Types a text label out one character a step: the label shows a growing prefix of `fullText`
// (markup tags appear whole, so they never show half-written) until all of it is there, then
// onFullyShown runs once. Each enabling starts the typing again from nothing; skip shows the rest
// at once. Game time: the time scale applies.
class TypingText : public Component {
public:
    Handle<Text> target;  // the label on the same object when none is set
    std::string fullText;
    float charactersPerSecond = 40;
    Listeners<> onFullyShown;

    // Starts typing `text` from its first character.
    void play(std::string text);
    // Shows everything now; onFullyShown runs when it had not yet.
    void skip();
    bool isTyping() const { return run_->typing; }
    // Characters of fullText shown so far (tags count as one each).
    std::size_t shownLength() const { return run_->shown; }

protected:
    void onEnable() override;
    void onFrame() override;

private:
    struct Run {
        bool typing = false;
        float budget = 0;
        std::size_t shown = 0;  // bytes of fullText shown
    };
    Text* label();
    void show(std::size_t length);
    void finish();

    FreshOnCopy<Run> run_;
};

}  // namespace engine
