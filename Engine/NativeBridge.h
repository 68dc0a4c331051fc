#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeProxy;

// An object of the native side handed back to the game (the host activity), passed on as is.
struct NativeObject {
    std::string className;
    std::shared_ptr<void> ref;
};

// A boxed argument or result of a native call; monostate is null (an absent text or object).
using NativeValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, std::vector<std::uint8_t>,
                                 NativeObject, std::shared_ptr<NativeProxy>>;

// A failed native call: the class or method is missing, the result is of another kind, or the
// native side raised an error.
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A game-side object that implements a native listener interface by method name. The native side
// may invoke it from any thread; the handler runs on that thread, so it should only post work to
// the main-thread queue. A method the handler does not know is its own affair.
class NativeProxy {
public:
    using Handler = std::function<void(const std::string& method, const std::vector<NativeValue>& args)>;
    NativeProxy(std::string interfaceName, Handler handler)
        : interfaceName_(std::move(interfaceName)), handler_(std::move(handler)) {}
    const std::string& interfaceName() const { return interfaceName_; }
    void invoke(const std::string& method, const std::vector<NativeValue>& args) const {
        if (handler_) handler_(method, args);
    }

private:
    std::string interfaceName_;
    Handler handler_;
};

// The native side of one class. On the device the bridge reaches the platform's classes; off it
// nothing is there unless a stand-in registers itself here (tests, developer panels).
class NativeClass {
public:
    virtual ~NativeClass() = default;
    // Throws NativeCallError for a method it does not have.
    virtual NativeValue callStatic(const std::string& method, const std::vector<NativeValue>& args) = 0;
    // Throws NativeCallError for a field it does not have.
    virtual NativeValue getStatic(const std::string& field) = 0;
};

// A handle to one native class, made fresh by NativeBridge::findClass. It keeps the class alive
// while held, even if it is unregistered meanwhile.
class NativeClassHandle {
public:
    const std::string& name() const { return name_; }
    void callStatic(const std::string& method, const std::vector<NativeValue>& args = {}) const;
    // The result must be a truth value.
    bool callStaticBool(const std::string& method, const std::vector<NativeValue>& args = {}) const;
    // The result must be a text or null (none).
    std::optional<std::string> callStaticString(const std::string& method, const std::vector<NativeValue>& args = {}) const;
    // The field must hold an object or null (none).
    std::optional<NativeObject> getStaticObject(const std::string& field) const;

private:
    friend class NativeBridge;
    NativeClassHandle(std::string name, std::shared_ptr<NativeClass> cls) : name_(std::move(name)), class_(std::move(cls)) {}
    std::string name_;
    std::shared_ptr<NativeClass> class_;
};

// The engine's bridge to native classes, by name. Every failure is a NativeCallError thrown to the
// caller; nothing is cached between calls. Registration is locked, so any thread may register;
// calls are made on the main thread and run synchronously there.
class NativeBridge {
public:
    // Replaces a class of the same name; an empty pointer unregisters.
    static void registerClass(const std::string& name, std::shared_ptr<NativeClass> cls);
    static void unregisterClass(const std::string& name) { registerClass(name, nullptr); }
    // Throws NativeCallError when no class of that name is there (always, off the device, unless
    // a stand-in registered it).
    static NativeClassHandle findClass(const std::string& name);
};

}  // namespace engine
