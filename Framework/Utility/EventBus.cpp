/*
 * Keeps the type-erased half of the bus: one table from record type to listener list, which the
 * header's templates reach with a type key and that type's version counter.
 */
#include "Framework/Utility/EventBus.h"

#include <algorithm>
#include <string>

namespace Quorin {

std::unordered_map<std::type_index, EventBus::List>& EventBus::listenerTable() {
    // Built on first use, so a listener that subscribes during static initialisation still finds a
    // ready table.
    static std::unordered_map<std::type_index, List> table;
    return table;
}

bool EventBus::isListenerRegistered(std::type_index type, const EventListenerBase* listener) {
    auto& table = listenerTable();
    auto it = table.find(type);
    if (it == table.end()) return false;
    return std::find(it->second.begin(), it->second.end(), listener) != it->second.end();
}

std::size_t EventBus::listenerCount(std::type_index type) {
    auto& table = listenerTable();
    auto it = table.find(type);
    return it == table.end() ? 0 : it->second.size();
}

bool EventBus::hasEntry(std::type_index type) { return listenerTable().count(type) != 0; }

void EventBus::add(std::type_index type, EventListenerBase* listener, std::uint64_t& version) {
    if (!listener) return;
    // Returning before the version changes lets a listener add itself again during a dispatch
    // without ending it.
    if (isListenerRegistered(type, listener)) return;
    listenerTable()[type].push_back(listener);
    ++version;
}

void EventBus::remove(std::type_index type, const EventListenerBase* listener, std::uint64_t& version) {
    auto& table = listenerTable();
    auto it = table.find(type);
    if (it == table.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), listener);
    if (pos == list.end()) return;
    list.erase(pos);
    // The list dies with its entry and must not be touched afterwards; the counter lives outside
    // the table, so it can still be raised.
    if (list.empty()) table.erase(it);
    ++version;
}

void EventBus::listChanged(const char* typeName) {
    throw InvalidOperationError(std::string("listeners of ") + typeName +
                                " changed while a record of that type was being dispatched");
}

}  // namespace Quorin
