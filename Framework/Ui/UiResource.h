#pragma once

#include <string>

#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Framework/Utility/InstanceStack.h"
#include "Framework/Utility/NumberFormatter.h"

namespace Quorin {

// A counter of one resource on screen: a label with the amount, in full below the threshold and
// shortened from it on. T is the concrete counter; every enabled counter of a kind is listed in
// that kind's stack, so a store refreshes them all with T::refreshAll() and a fly-in picks
// T::instance(), the one enabled last. A counter holds no amount: each redraw reads the store
// through `amountSource`, which the stores bind (StoreBindings::bind), since they sit above the
// widgets. Content wires the counter's button to onClick.
template <typename T>
class UiResource : public InstanceStack<T> {
public:
    engine::Handle<engine::Text> textValue;
    int shorteningThreshold = 1000;

    // Redraws the label from getValue; also when the counter is enabled.
    void refresh() override {
        if (engine::Text* label = textValue.get()) label->text = formatAmount(getValue());
    }
    // The store's amount of the kind; 0 while no store is bound.
    static inline int (*amountSource)() = nullptr;

    virtual int getValue() const { return amountSource ? amountSource() : 0; }
    virtual void onClick() {}

    // The label's text for `amount`.
    std::string formatAmount(int amount) const { return NumberFormatter::shortenAmountLong(amount, "", shorteningThreshold); }
};

}  // namespace Quorin
