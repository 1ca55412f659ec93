#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace dustup {

/// The boot scene's build index. Map n has build index n, and the menus follow.
inline constexpr int kBootScene = 0;
inline constexpr int kMapCount = 24;

/// As the player and the analytics see them.
inline constexpr std::array<std::string_view, kMapCount> kMapNames{
    "HOSPITAL", "APARTMENT",  "TRAIN",   "TRUCK",  "BASKETBALL", "F117",       "CRANES", "SHIP",
    "SILO",     "LIGHTHOUSE", "STADIUM", "AIRBUS", "BALLOON",    "CAROUSEL",   "TOWER",  "ISLAND",
    "TURBINE",  "GIANT",      "SHUTTLE", "WW2",    "DUNGEON",    "STRONGHOLD", "TENNIS", "HIGHWAY"};

constexpr int ClampToMaps(int map) { return std::clamp(map, 1, kMapCount); }
constexpr bool IsMap(int buildIndex) { return buildIndex == ClampToMaps(buildIndex); }
constexpr std::string_view MapName(int map) { return kMapNames[ClampToMaps(map) - 1]; }

}  // namespace dustup
