/*
 * Finds the SDK's configuration text in the packaged files and hands it to a stored callback.
 * GetConfig stores the callback and starts a routine, which tries the file names in order and
 * passes the first usable text to RunAfterReadFile. If none is usable, an error is logged and the
 * callback is not called.
 */
#include "KelvraSDK/bridge/KelvraSDKConfig.h"

#include <cctype>
#include <optional>

#include "Engine/ContentFiles.h"
#include "Engine/Log.h"
#include "KelvraSDK/bean/KelvraSDKDefaults.h"

namespace KelvraSDKNS {

namespace {

std::string trimmed(const std::string& s) {
    // The casts below matter, as isspace is undefined for a negative char.
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    // An empty search text matches at every position, so the loop would not end.
    if (what.empty()) return;
    // The search resumes after the inserted text, so a replacement is never replaced again.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool endsWith(const std::string& s, const std::string& p) {
    // The size is tested first, since the subtraction would wrap for a shorter text.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

}  // namespace

void KelvraSDKConfig::GetConfig(engine::Component& component, std::function<void(const std::string&)> callback) {
    // There is one shared slot: a second call before the read ends replaces the callback for both
    // reads.
    configCallback = std::move(callback);
    component.startRoutine(ReadStreamAssetsFile(&RunAfterReadFile));
}

void KelvraSDKConfig::RunAfterReadFile(const std::string& fileContent) {
    if (!configCallback) return;
    engine::Log::info("KelvraSDK", "configuration handed to the SDK");
    configCallback(fileContent);
}

engine::Routine KelvraSDKConfig::ReadStreamAssetsFile(std::function<void(const std::string&)> fileContent) {
    // Waiting a frame keeps the callback from running inside GetConfig.
    co_await engine::wait::nextFrame();
    std::optional<std::string> found;
    for (const char* name : configFileNames) {
        engine::Log::info("KelvraSDK", "configuration file: " + engine::ContentFiles::root() + "/" + name);
        std::string text, why;
        if (!engine::ContentFiles::read(name, text, why)) continue;
        // Trimmed before the marker test, so surrounding whitespace cannot hide a marker.
        text = trimmed(text);
        replaceAll(text, kStrippedText, kDefaultText);
        if (startsWith(text, kOpeningMarker) || endsWith(text, kClosingMarker)) continue;
        found = std::move(text);
        break;
    }
    if (!found || isBlank(*found)) {
        engine::Log::error("KelvraSDK", "no usable SDK configuration in the packaged data; the SDK stays uninitialized");
        co_return;
    }
    // The text may hold the app's keys: only its size is logged.
    engine::Log::info("KelvraSDK", "configuration read (" + std::to_string(found->size()) + " bytes)");
    fileContent(*found);
}

}  // namespace KelvraSDKNS
