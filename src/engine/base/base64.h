#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dustup {

/// The standard alphabet, with padding.
std::string EncodeBase64(std::span<const uint8_t> bytes);

/// Nothing for text that is not padded Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace dustup
