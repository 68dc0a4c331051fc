#pragma once

namespace Quorin {

// Base of the plain data managers: one instance of T, made on the first read with T's
// parameterless constructor and kept for the whole process (never released or replaced).
// Main thread only.
template <typename T>
class ManagerSingleton {
public:
    static T& instance() {
        // Deliberately never freed: stores are read by others until the process ends, so none
        // may be torn down at exit before its readers.
        static T* const created = new T();
        return *created;
    }

protected:
    ManagerSingleton() = default;
};

}  // namespace Quorin
