/*
 * Reads and writes integers, integer arrays and timestamps on top of Prefs, which holds all the
 * state. Integers are clamped as they are read, and sums again before they are stored. Arrays and
 * times travel as text, and text that does not decode gives an empty result rather than an error.
 */
#include "game/core/save/stored_values.h"

#include <limits>

#include "engine/base/base64.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"

namespace dustup {
namespace {

constexpr uint8_t kIntArrayTag = 1;
constexpr size_t kBytesPerInt = 4;

constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kTicksAtYear1970 = 621'355'968'000'000'000;
constexpr int64_t kTicksAtYear10000 = 3'155'378'976'000'000'000;
// The low 62 bits. Masking with it drops the two mark bits, so what is left is never negative.
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;
// Only the top bit is set, so a formatted timestamp is a negative number and its text starts with
// a minus sign.
constexpr int64_t kLocalTimeMark = std::numeric_limits<int64_t>::min();

int WithinLimits(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -kLargestStoredInt, kLargestStoredInt));
}

}  // namespace

int GetStoredInt(std::string_view key, int fallback) {
    return WithinLimits(Prefs::Get().GetInt(key, fallback));
}

int GetOrStoreInt(std::string_view key, int fallback) {
    // Only the returned number is clamped; the stored one stays as it was.
    if (const auto value = Prefs::Get().FindInt(key)) return WithinLimits(*value);
    Prefs::Get().SetInt(key, fallback);
    return fallback;
}

float GetOrStoreFloat(std::string_view key, float fallback) {
    if (const auto value = Prefs::Get().FindFloat(key)) return *value;
    Prefs::Get().SetFloat(key, fallback);
    return fallback;
}

int AddToStoredInt(std::string_view key, int amount, int fallback) {
    // The sum is made in 64 bits, where it cannot overflow, and clamped afterwards: 999,999,990
    // plus 50 is stored as 1,000,000,000.
    const int sum = WithinLimits(int64_t{GetStoredInt(key, fallback)} + amount);
    Prefs::Get().SetInt(key, sum);
    return sum;
}

std::vector<int> GetStoredIntArray(std::string_view key) {
    const auto text = Prefs::Get().FindString(key);
    if (!text) return {};

    const auto bytes = DecodeBase64(*text);
    // A valid size is one tag byte plus a multiple of four, such as 9 for two integers. The
    // remainder test also turns away zero bytes, so it has to come before `front()`.
    if (!bytes || bytes->size() % kBytesPerInt != 1 || bytes->front() != kIntArrayTag) {
        LogWarning("\"{}\" in the save is not an array of integers", key);
        return {};
    }

    std::vector<int> values;
    for (size_t at = 1; at < bytes->size(); at += kBytesPerInt) {
        uint32_t bits = 0;
        // For 1033 the bytes are 9, 4, 0, 0, which gives 9 + (4 << 8).
        for (size_t i = 0; i < kBytesPerInt; ++i) bits |= uint32_t{(*bytes)[at + i]} << (8 * i);
        values.push_back(static_cast<int>(bits));
    }
    return values;
}

void StoreIntArray(std::string_view key, std::span<const int> values) {
    std::vector<uint8_t> bytes{kIntArrayTag};
    for (const int value : values) {
        for (size_t i = 0; i < kBytesPerInt; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    Prefs::Get().SetString(key, EncodeBase64(bytes));
}

std::string FormatTimestamp(WallTime time) {
    const int64_t ticks = kTicksAtYear1970 + time.time_since_epoch().count() * kTicksPerMicrosecond;
    return std::to_string(kLocalTimeMark | ticks);
}

std::optional<WallTime> ParseTimestamp(std::string_view text) {
    const std::optional<int64_t> value = ParseInteger<int64_t>(text);
    if (!value) return std::nullopt;

    const int64_t ticks = *value & kTickBits;
    // Garbage can still parse as a number, so anything from the year 10000 on is refused before it
    // becomes a time.
    if (ticks >= kTicksAtYear10000) return std::nullopt;
    return WallTime(std::chrono::microseconds((ticks - kTicksAtYear1970) / kTicksPerMicrosecond));
}

}  // namespace dustup
