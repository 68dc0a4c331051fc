/*
 * Converts InitSuccessResult to and from JSON through the engine's record reader and writer; a
 * given error is overwritten on every read, successful ones included.
 */
#include "KelvraSDK/bean/State.h"

#include "Engine/JsonRecord.h"

namespace KelvraSDKNS {

std::optional<InitSuccessResult> InitSuccessResult::FromJson(std::string_view text, std::string* error) {
    auto read = engine::JsonRecord::read<InitSuccessResult>(text);
    if (error) *error = read.error;
    return read.record;
}

std::string InitSuccessResult::ToJson() const { return engine::JsonRecord::write(*this); }

}  // namespace KelvraSDKNS
