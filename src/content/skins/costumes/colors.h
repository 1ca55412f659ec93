/*
 * Names the shared palette as 0xRRGGBB numbers, which the costume code hands over wherever a
 * Pigment is wanted; kRed, 0xE8383D, is mostly its first byte. The constants are inline, so every
 * source file that includes them shares one definition.
 */
#pragma once

#include <cstdint>

/// The colours that costumes share.
namespace dustup::costumes {

// A dark violet, not black. It also serves as paint, for buckle plates, nostrils and stripes.
inline constexpr uint32_t kInk = 0x2B1740;
inline constexpr uint32_t kIvory = 0xFFFBF2;
// Horns falls back on this colour when a caller names none, so a change here shows on those horns
// as well.
inline constexpr uint32_t kBoneWhite = 0xFFEBC2;
inline constexpr uint32_t kGold = 0xFFC93C;
inline constexpr uint32_t kSteel = 0xC9D6EE;
inline constexpr uint32_t kSlate = 0x7480BC;
inline constexpr uint32_t kCharcoal = 0x4A3F66;
inline constexpr uint32_t kNavy = 0x39407F;
inline constexpr uint32_t kDenim = 0x4F7BE8;
inline constexpr uint32_t kSky = 0x86D8FF;
inline constexpr uint32_t kTeal = 0x1FC2B0;
inline constexpr uint32_t kLeaf = 0x3EB85A;
inline constexpr uint32_t kRed = 0xE8383D;
inline constexpr uint32_t kCoral = 0xFF6257;
inline constexpr uint32_t kOrange = 0xFF8A1E;
inline constexpr uint32_t kPink = 0xFF7FB5;
inline constexpr uint32_t kViolet = 0x8A55E0;
inline constexpr uint32_t kLeather = 0x8A4B38;
inline constexpr uint32_t kStraw = 0xF5CE73;

// Complexions
inline constexpr uint32_t kFair = 0xFFD3B0;
inline constexpr uint32_t kPeach = 0xFFC29A;
inline constexpr uint32_t kTan = 0xE8A56F;
inline constexpr uint32_t kBronze = 0xBE7A4E;
inline constexpr uint32_t kCocoa = 0x96593A;

// Hair
inline constexpr uint32_t kRaven = 0x43264A;
inline constexpr uint32_t kChestnut = 0x7A4030;
inline constexpr uint32_t kGinger = 0xE06A2C;
inline constexpr uint32_t kBlond = 0xFFD95E;
inline constexpr uint32_t kSilver = 0xEDE8FC;

}  // namespace dustup::costumes
