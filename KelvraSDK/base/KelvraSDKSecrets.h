#pragma once

#include <string>
#include <string_view>

namespace KelvraSDKNS {

// For log lines: a JSON text with every text value under a secret-looking key (a token, receipt,
// transfer code, password or secret, in any case) replaced by a mask, keys and other values kept.
// A text that is not JSON is returned unchanged, unless `maskRaw`, when only its length shows.
std::string maskSecrets(std::string_view text, bool maskRaw = false);
// A secret for a log line: its length only.
std::string maskSecret(std::string_view secret);

}  // namespace KelvraSDKNS
