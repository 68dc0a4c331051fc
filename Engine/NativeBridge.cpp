#include "Engine/NativeBridge.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::shared_ptr<NativeClass>>& registry() {
    static auto* classes = new std::map<std::string, std::shared_ptr<NativeClass>>();
    return *classes;
}

}  // namespace

void NativeBridge::registerClass(const std::string& name, std::shared_ptr<NativeClass> cls) {
    std::lock_guard lock(registryMutex());
    if (cls) registry()[name] = std::move(cls);
    else registry().erase(name);
}

NativeClassHandle NativeBridge::findClass(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    if (it == registry().end()) throw NativeCallError("native class '" + name + "' is not available");
    return NativeClassHandle(name, it->second);
}

void NativeClassHandle::callStatic(const std::string& method, const std::vector<NativeValue>& args) const {
    class_->callStatic(method, args);
}

bool NativeClassHandle::callStaticBool(const std::string& method, const std::vector<NativeValue>& args) const {
    NativeValue r = class_->callStatic(method, args);
    if (const bool* b = std::get_if<bool>(&r)) return *b;
    throw NativeCallError(name_ + "." + method + " returned no truth value");
}

std::optional<std::string> NativeClassHandle::callStaticString(const std::string& method,
                                                               const std::vector<NativeValue>& args) const {
    NativeValue r = class_->callStatic(method, args);
    if (std::holds_alternative<std::monostate>(r)) return std::nullopt;
    if (std::string* s = std::get_if<std::string>(&r)) return std::move(*s);
    throw NativeCallError(name_ + "." + method + " returned no text");
}

std::optional<NativeObject> NativeClassHandle::getStaticObject(const std::string& field) const {
    NativeValue r = class_->getStatic(field);
    if (std::holds_alternative<std::monostate>(r)) return std::nullopt;
    if (NativeObject* o = std::get_if<NativeObject>(&r)) return std::move(*o);
    throw NativeCallError(name_ + "." + field + " holds no object");
}

}  // namespace engine
