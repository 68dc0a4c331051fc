#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Readable names of C++ types, for resource paths found by class name and for messages.
class TypeName {
public:
    // The qualified name, as written in code: "Quorin::PopupResult".
    static std::string full(const std::type_info& type);
    // The name without its namespaces and enclosing classes: "PopupResult". Template arguments
    // stay as they are.
    static std::string simple(std::string_view fullName);

    template <typename T>
    static std::string full() {
        return full(typeid(T));
    }
    template <typename T>
    static std::string simple() {
        return simple(full(typeid(T)));
    }
};
