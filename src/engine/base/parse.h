#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace dustup {

/// Nothing unless the whole of `text` is one decimal integer that fits.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return value;
}

}  // namespace dustup
