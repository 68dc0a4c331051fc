/*
 * Reads and writes StaticInfo as JSON through the engine's record functions; a given error is
 * overwritten on every read, successful or not.
 */
#include "KelvraSDK/bean/StaticInfo.h"

#include "Engine/JsonRecord.h"

namespace KelvraSDKNS {

std::optional<StaticInfo> StaticInfo::fromJson(std::string_view text, std::string* error) {
    auto read = engine::JsonRecord::read<StaticInfo>(text);
    if (error) *error = read.error;
    return read.record;
}

std::string StaticInfo::toJson() const { return engine::JsonRecord::write(*this); }

}  // namespace KelvraSDKNS
