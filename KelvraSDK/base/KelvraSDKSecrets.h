#pragma once

#include <string>
#include <string_view>

namespace KelvraSDKNS {

// A key whose value is a secret (in any case): a token, receipt, transfer code, password, secret,
// signature, or an order or transaction id.
bool isSecretKey(std::string_view key);
// For log lines: a JSON object or array with every value under a secret key replaced by a mask,
// keys and other values kept. Any other text (not JSON, or a lone value whose key is unknown) may
// hold anything: only its length shows.
std::string maskSecrets(std::string_view text);
// A secret for a log line: its length only.
std::string maskSecret(std::string_view secret);

}  // namespace KelvraSDKNS
