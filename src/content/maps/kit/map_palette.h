#pragma once

#include <array>

#include "engine/base/color.h"

/// The colours that hold the maps together. Floors stay calm and tone on tone; whatever kills is marked in
/// gold and coral.
namespace dustup::map_palette {

inline constexpr Color kCream = Hex(0xFFFBF2);
inline constexpr Color kTeal = Hex(0x1FC2B0);
inline constexpr Color kCoral = Hex(0xFF6257);
inline constexpr Color kGold = Hex(0xFFC93C);
inline constexpr Color kNavy = Hex(0x39407F);
inline constexpr Color kSteel = Hex(0xC9D6EE);
inline constexpr Color kGlass = Hex(0x7CCBF8);
inline constexpr Color kLeaf = Hex(0x5FD38A);
inline constexpr Color kSnow = Hex(0xE6F0FF);

inline constexpr std::array kCityPastels = {Hex(0xFF9DB5), Hex(0xFFD685), Hex(0x86E5CC),
                                            Hex(0xBBA0FA), Hex(0x86C8FF), Hex(0xFFB59A)};

}  // namespace dustup::map_palette
