#pragma once

#include <array>
#include <string_view>

namespace dustup {

/// The kind of a skin or weapon. The shop calls giants monsters, people occupations, and exotic skins heroes.
enum class Item { none, solidSkin, giantSkin, peopleSkin, exoticPeople, weapon, footballist, halloween };

/// An accessory is a weapon.
enum class ShopCategory { None, Skin, Accessory };

/// As the save's keys spell it.
constexpr std::string_view ItemName(Item kind) {
    constexpr std::array<std::string_view, 8> names{"none",         "solidSkin", "giantSkin",   "peopleSkin",
                                                    "exoticPeople", "weapon",    "footballist", "halloween"};
    return names.at(static_cast<size_t>(kind));
}

/// A kind's ids count up from here, in the order of its table.
constexpr int FirstIdOf(Item kind) {
    constexpr std::array firstIds{-1, 0, 10, 20, 200, 1000, 50, 400};
    return firstIds.at(static_cast<size_t>(kind));
}

constexpr bool IsWeaponId(int uniqueId) { return uniqueId >= FirstIdOf(Item::weapon); }

inline constexpr int kStarterSkin = 3;
inline constexpr int kStarterWeapon = 1033;

}  // namespace dustup
