#pragma once

#include <array>
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace KelvraSDKNS {

// Finds the SDK's configuration text among the packaged data files (the content folder).
// The search is a routine on the given component: one frame later it tries configFileNames in
// order; a file that is missing or unreadable, or whose trimmed text begins with kOpeningMarker or
// ends with kClosingMarker (an error page served in its place), is passed over; the first other
// one ends the search. A found text that is empty or white space, or no text at all, is an error
// line and the callback is not called. The routine stops with its component's object.
class KelvraSDKConfig {
public:
    static constexpr std::array<const char*, 3> configFileNames = {"kelvrasdk/config.json", "kelvrasdk/config.txt",
                                                                   "kelvrasdk_config.json"};
    // Taken out of the text (a byte-order mark left by an editor).
    static constexpr const char* kStrippedText = "\xEF\xBB\xBF";
    static constexpr const char* kOpeningMarker = "<";
    static constexpr const char* kClosingMarker = ">";

    // Stores the callback (replacing an earlier one) and starts the search on the component.
    static void GetConfig(engine::Component& component, std::function<void(const std::string&)> configCallback);
    static void RunAfterReadFile(const std::string& fileContent);

private:
    static engine::Routine ReadStreamAssetsFile(std::function<void(const std::string&)> fileContent);
    static inline std::function<void(const std::string&)> configCallback;
};

}  // namespace KelvraSDKNS
