#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/prefs.h"
#include "engine/platform/wall_clock.h"

// The habits and formats that the keys of the save share. Saves on players' phones rely on the formats.

namespace dustup {

/// A per-item key: "GiftItem1033".
inline std::string NumberedKey(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

/// No play reaches this. A stored number beyond it reads as this, so that sums of what is stored cannot
/// overflow.
inline constexpr int kLargestStoredInt = 1'000'000'000;

int GetStoredInt(std::string_view key, int fallback = 0);

/// Reads a key, storing `fallback` first if it is missing.
int GetOrStoreInt(std::string_view key, int fallback);
float GetOrStoreFloat(std::string_view key, float fallback);

/// Adds to a key, which counts as `fallback` if it is missing, and returns the sum.
int AddToStoredInt(std::string_view key, int amount, int fallback = 0);

/// An array is Base64 text of the tag byte 1 and then four bytes an integer, least significant first.
/// Anything else reads as an empty array.
std::vector<int> GetStoredIntArray(std::string_view key);
void StoreIntArray(std::string_view key, std::span<const int> values);

/// A timestamp is a signed 64-bit number in decimal: its top two bits are binary 10, and the rest count
/// 100-nanosecond ticks in UTC since the start of the year 1.
std::string FormatTimestamp(WallTime time);
std::optional<WallTime> ParseTimestamp(std::string_view text);

}  // namespace dustup
