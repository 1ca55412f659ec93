#pragma once

#include <vector>

#include "engine/graphics/modelling/shapes.h"

/// What the weapons are modelled with. Each is held at the origin, points up, shows its best side to -z, and
/// is about three and a half units long.
namespace dustup::weapons {

struct WeaponDesign {
    int id;
    Model (*build)();
    float mass;
};

std::vector<WeaponDesign> FoodWeapons();
std::vector<WeaponDesign> HouseholdWeapons();
std::vector<WeaponDesign> OutdoorWeapons();
std::vector<WeaponDesign> ToyWeapons();

inline constexpr Color kInk = Hex(0x2B1740);
inline constexpr Color kCream = Hex(0xFFFBF2);
inline constexpr Color kRed = Hex(0xF5444B);
inline constexpr Color kCoral = Hex(0xFF6257);
inline constexpr Color kOrange = Hex(0xFF8A1E);
inline constexpr Color kYellow = Hex(0xFFDC3C);
inline constexpr Color kGold = Hex(0xFFC22E);
inline constexpr Color kLime = Hex(0x9BE04A);
inline constexpr Color kGreen = Hex(0x27C45C);
inline constexpr Color kTeal = Hex(0x1FC2B0);
inline constexpr Color kBlue = Hex(0x35B2FF);
inline constexpr Color kNavy = Hex(0x4A55B0);
inline constexpr Color kViolet = Hex(0xAE6BF7);
inline constexpr Color kPink = Hex(0xFF8FB8);
inline constexpr Color kWood = Hex(0xF2BC74);
inline constexpr Color kBrown = Hex(0x9A5538);
inline constexpr Color kSteel = Hex(0xC9D6EE);
inline constexpr Color kIron = Hex(0x5F66A0);

/// An upright round-ended rod between two heights.
Model Rod(float from, float to, float radius);
/// A smooth solid through a profile of (radius, height) knots.
Model Vase(const Contour& knots, int sides = kAuto);
/// A flat shape with a smooth outline through the knots.
Model Slab(const Contour& knots, float depth);
/// A cylinder that faces -z.
Model Medal(float radius, float depth);
/// A ring that faces -z.
Model Hoop(float radius, float thickness);
/// A painted line.
Model Stroke(const std::vector<Vec3>& knots, float radius, Pigment color);

/// Looks along -z.
Model GooglyEye(float radius);
/// One that has seen better days.
Model CrossedEye(float radius);
/// Two eyes and a smile, about `width` across, looking along -z.
Model SmilingFace(float width);

/// With a copy on the far side that reads the same way round.
Model OnBothSides(const Model& front);
/// `count` bands along `axis`, each `width` wide and as far from the next.
Model Striped(Model model, Pigment color, float from, float width, int count, Vec3 axis = kUp);
/// Curves an upright model towards +x, by `amount` at one unit from the height `about`.
Model Bent(const Model& model, float amount, float about);

}  // namespace dustup::weapons
