#pragma once

#include <cstdint>
#include <string_view>

#include "AssetData/Vocabulary/EnumNames.h"

namespace Quorin {

// The ad formats the ad manager serves; the value name is the format text sent to analytics.
enum class AdFormat : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    AppOpen = 3,
};

// The ad networks, one per decimal digit of a format's priority; the value name is the network
// name of an adapter.
enum class AdNetwork : std::int32_t { None = 0, Amb = 1, Unt = 2, Rsn = 3, Mx = 4, Zul = 5, Wb = 6 };

// What an adapter reports to the ad manager, with a text: the network's error message for the two
// failures (possibly empty), empty for the others.
enum class AdEvent : std::int32_t {
    LoadFailed = 0,
    LoadSucceeded = 1,
    ShowFailed = 2,
    ShowSucceeded = 3,
    Closed = 4,
    Rewarded = 5,
};

// Given to a full-screen show: the manager shows no ad and handles `simulatedEvent` as if the
// adapter had reported it (the developer switch that skips all ads uses it).
struct AdShowOption {
    AdEvent simulatedEvent = AdEvent::Closed;
};

template <>
struct EnumTable<AdFormat> {
    static constexpr std::string_view typeName = "AdFormat";
    static constexpr EnumEntry<AdFormat> entries[] = {
        {AdFormat::Interstitial, "Interstitial"},
        {AdFormat::Rewarded, "Rewarded"},
        {AdFormat::Banner, "Banner"},
        {AdFormat::AppOpen, "AppOpen"},
    };
};

template <>
struct EnumTable<AdNetwork> {
    static constexpr std::string_view typeName = "AdNetwork";
    static constexpr EnumEntry<AdNetwork> entries[] = {
        {AdNetwork::None, "None"}, {AdNetwork::Amb, "Amb"}, {AdNetwork::Unt, "Unt"}, {AdNetwork::Rsn, "Rsn"},
        {AdNetwork::Mx, "Mx"},     {AdNetwork::Zul, "Zul"}, {AdNetwork::Wb, "Wb"},
    };
};

template <>
struct EnumTable<AdEvent> {
    static constexpr std::string_view typeName = "AdEvent";
    static constexpr EnumEntry<AdEvent> entries[] = {
        {AdEvent::LoadFailed, "LoadFailed"},       {AdEvent::LoadSucceeded, "LoadSucceeded"},
        {AdEvent::ShowFailed, "ShowFailed"},       {AdEvent::ShowSucceeded, "ShowSucceeded"},
        {AdEvent::Closed, "Closed"},               {AdEvent::Rewarded, "Rewarded"},
    };
};

}  // namespace Quorin
