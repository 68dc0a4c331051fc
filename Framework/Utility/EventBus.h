#pragma once

#include <cstdint>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Quorin {

// What every listener is stored as.
class EventListenerBase {
public:
    virtual ~EventListenerBase() = default;
};

// Hears records of type T. Each call receives its own copy of the raised record.
template <typename T>
class EventListener : public EventListenerBase {
public:
    virtual void OnEvent(T newEvent) = 0;
};

// Raised when a listener changes the listener list of the record type being dispatched to it.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The process-wide event bus. Raising a record calls every listener of its type at once, in the
// order they subscribed, on the calling thread. The bus holds plain references and owns nothing.
// Main thread only.
//
// Rules:
// - A listener is in a type's list at most once; adding it again keeps its place.
// - A type's entry exists exactly while its list is not empty.
// - While a record of type T is dispatched, adding a new T listener or removing any T listener
//   stops that dispatch with InvalidOperationError after the current listener returns; the rest
//   are not called. Lists of other types may change freely; nested raises of any type are fine.
// - The bus catches nothing: an error from a listener ends the dispatch and reaches the raiser.
// - A dispatch allocates nothing: one table lookup, one pass over the live list.
class EventBus {
public:
    template <typename T>
    static void AddListener(EventListener<T>* listener);
    template <typename T>
    static void RemoveListener(EventListener<T>* listener);
    // Taken by value, so a listener that raises T again (even through a cached record) cannot
    // change what the later listeners of this dispatch receive.
    template <typename T>
    static void TriggerEvent(T newEvent);

    static bool isListenerRegistered(std::type_index type, const EventListenerBase* listener);
    // The number of listeners of a type; 0 when it has no entry.
    static std::size_t listenerCount(std::type_index type);
    static bool hasEntry(std::type_index type);

private:
    using List = std::vector<EventListenerBase*>;
    static std::unordered_map<std::type_index, List>& listenerTable();

    // Bumped by every change of T's list. Kept apart from the table so that a dispatch can tell
    // that its list changed even when the change removed the list's entry.
    template <typename T>
    static inline std::uint64_t version_ = 0;

    static void add(std::type_index type, EventListenerBase* listener, std::uint64_t& version);
    static void remove(std::type_index type, const EventListenerBase* listener, std::uint64_t& version);
    [[noreturn]] static void listChanged(const char* typeName);
};

// The form components use: subscribe in the enable handler, unsubscribe in the disable handler,
// so a disabled or destroyed component is in no list.
class EventListening {
public:
    template <typename T>
    static void StartEventListener(EventListener<T>* caller) { EventBus::AddListener<T>(caller); }
    template <typename T>
    static void StopEventListener(EventListener<T>* caller) { EventBus::RemoveListener<T>(caller); }
};

template <typename T>
void EventBus::AddListener(EventListener<T>* listener) {
    add(typeid(T), static_cast<EventListenerBase*>(listener), version_<T>);
}

template <typename T>
void EventBus::RemoveListener(EventListener<T>* listener) {
    remove(typeid(T), static_cast<const EventListenerBase*>(listener), version_<T>);
}

template <typename T>
void EventBus::TriggerEvent(T newEvent) {
    auto& table = listenerTable();
    auto it = table.find(typeid(T));
    if (it == table.end()) return;
    // Table nodes stay put when other entries come and go, so the reference holds as long as
    // T's own list is unchanged, which the version check guarantees before every use.
    const List& list = it->second;
    const std::uint64_t version = version_<T>;
    for (std::size_t i = 0;; ++i) {
        if (version_<T> != version) listChanged(typeid(T).name());
        if (i >= list.size()) return;
        static_cast<EventListener<T>*>(list[i])->OnEvent(newEvent);
    }
}

}  // namespace Quorin
