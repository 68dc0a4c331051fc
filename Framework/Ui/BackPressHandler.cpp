/*
 * The stack is one function-local static list whose back is the top. Adding, dispatching, counting
 * and reading the top prune dead entries first, so the raw listener pointer of a removed component
 * is not called. Removing skips that step, since it compares addresses only.
 */
#include "Framework/Ui/BackPressHandler.h"

#include <algorithm>

#include "Engine/Input.h"

namespace Quorin {

std::vector<BackPressHandler::Entry>& BackPressHandler::listeners() {
    static std::vector<Entry> list;
    return list;
}

void BackPressHandler::prune() {
    std::erase_if(listeners(), [](const Entry& e) { return !e.live(); });
}

void BackPressHandler::addListener(BackPressListener* listener) {
    if (!listener) return;
    // Pruned before the duplicate check: a dead entry could hold the same address as a new
    // listener and make it look already listed.
    prune();
    auto& list = listeners();
    if (std::any_of(list.begin(), list.end(), [listener](const Entry& e) { return e.listener == listener; })) return;
    Entry entry;
    entry.listener = listener;
    // A listener that is no component has no handle and counts as live for ever, so it must be
    // removed before it is destroyed.
    if (auto* component = dynamic_cast<engine::Component*>(listener)) {
        entry.component = component;
        entry.isComponent = true;
    }
    list.push_back(std::move(entry));
}

void BackPressHandler::removeListener(BackPressListener* listener) {
    auto& list = listeners();
    auto it = std::find_if(list.begin(), list.end(), [listener](const Entry& e) { return e.listener == listener; });
    if (it != list.end()) list.erase(it);
}

void BackPressHandler::onBackPress() {
    prune();
    auto& list = listeners();
    if (list.empty()) return;
    BackPressListener* target = list.back().listener;
    if (!target->onBackPress()) return;
    // The call may have emptied the list itself, and pop_back on an empty vector is undefined.
    if (!listeners().empty()) listeners().pop_back();
}

std::size_t BackPressHandler::listenerCount() {
    prune();
    return listeners().size();
}

BackPressListener* BackPressHandler::top() {
    prune();
    return listeners().empty() ? nullptr : listeners().back().listener;
}

void BackPressHandler::onFrame() {
    if (engine::Input::backKeyDown()) onBackPress();
}

}  // namespace Quorin
