#pragma once

#include <functional>

namespace Quorin {

// What a dialog's buttons do and what runs when it has closed, made by the popup hub for each
// dialog it opens and configured by the caller afterwards; each setter returns the listener so
// calls chain.
class DialogListener {
public:
    std::function<void()> button1Action;  // the left (or only) button
    std::function<void()> button2Action;  // the right button
    std::function<void()> onClosedCallback;
    // False: a button's action runs at the click; true: once the dialog has finished closing.
    bool isCallbackOnClosed = false;

    DialogListener& setActionOnButtonClick(std::function<void()> action) {
        button1Action = std::move(action);
        return *this;
    }
    DialogListener& setActionOnLeftButtonClick(std::function<void()> action) {
        button1Action = std::move(action);
        return *this;
    }
    DialogListener& setActionOnRightButtonClick(std::function<void()> action) {
        button2Action = std::move(action);
        return *this;
    }
    DialogListener& setIsCallbackOnClosed(bool value) {
        isCallbackOnClosed = value;
        return *this;
    }
    DialogListener& setOnClosedListener(std::function<void()> action) {
        onClosedCallback = std::move(action);
        return *this;
    }
};

}  // namespace Quorin
