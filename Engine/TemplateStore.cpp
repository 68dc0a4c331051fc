/*
 * Keeps one entry per path in the current engine context, holding a builder and the tree it made.
 * Registering only stores the builder; the first load runs it and later loads return the same
 * tree.
 */
#include "Engine/TemplateStore.h"

#include "Engine/EngineContext.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"

namespace engine {

TemplateStore::State& TemplateStore::entries() { return EngineContext::current().templates; }

void TemplateStore::registerTemplate(const std::string& path, Builder builder) {
    Entry& e = entries()[path];
    // Destroying the old tree and clearing its handle makes the next load build with the new
    // builder.
    if (SceneObject* old = e.built.get()) SceneObject::destroy(old);
    e.builder = std::move(builder);
    e.built.reset();
}

bool TemplateStore::has(const std::string& path) { return entries().count(path) != 0; }

Handle<SceneObject> TemplateStore::load(const std::string& path) {
    auto it = entries().find(path);
    if (it == entries().end()) {
        Log::error("template", "no template at '" + path + "'");
        return {};
    }
    Entry& e = it->second;
    if (!e.built) {
        std::string name = path.substr(path.find_last_of('/') + 1);
        // Stored before the builder runs, so a builder that loads its own path gets this tree
        // instead of recursing.
        e.built = SceneObject::createTemplate(name);
        if (e.builder) e.builder(*e.built);
    }
    return e.built;
}

std::vector<std::string> TemplateStore::pathsIn(const std::string& folder) {
    std::vector<std::string> out;
    // The slash keeps "ui" from matching "ui2/x".
    const std::string prefix = folder.empty() ? "" : folder + "/";
    for (auto& [path, e] : entries())
        if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    return out;
}

void TemplateStore::unregister(const std::string& path) {
    auto it = entries().find(path);
    if (it == entries().end()) return;
    if (SceneObject* old = it->second.built.get()) SceneObject::destroy(old);
    entries().erase(it);
}

}  // namespace engine
