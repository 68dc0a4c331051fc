/*
 * Tests for white space only; all_of is true over no characters, so empty text is blank.
 */
#include "KelvraSDK/bean/KelvraSDKDefaults.h"

#include <algorithm>
#include <cctype>

namespace KelvraSDKNS {

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace KelvraSDKNS
