#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace dustup {

/// Writes four bytes a pixel (red, green, blue, alpha), top row first. Throws `std::runtime_error` on
/// failure.
void WritePng(const std::filesystem::path& path, int width, int height, std::span<const uint8_t> rgba);

}  // namespace dustup
