#pragma once

#include <vector>

#include "content/maps/kit/map_palette.h"
#include "engine/graphics/modelling/shapes.h"

/// The room's furniture as models. All of a decoration's parts are in one space: it stands on the origin,
/// faces -z, and keeps within about 5.6 by 4.
namespace dustup::decorations {

using namespace map_palette;

inline constexpr Color kWood = Hex(0xF0B470);
inline constexpr Color kDarkWood = Hex(0xB9743F);
inline constexpr Color kBlue = Hex(0x35A2FF);
inline constexpr Color kSky = Hex(0xA8E6FF);
inline constexpr Color kPink = Hex(0xFF8FB0);
inline constexpr Color kPlum = Hex(0xA06BF0);
inline constexpr Color kOrange = Hex(0xFF9A2E);
inline constexpr Color kSlate = Hex(0x6F7BB8);

/// Something that a blow breaks. It collides as the box round its body, so make it at least 1.6 tall, where a
/// swung weapon passes, and give it a flat top if a throwable stands on it.
struct Piece {
    Model body;
    Model glass{};
    std::vector<Model> stuff{};  ///< On it or in it, and falling when it goes.
    bool loose = false;          ///< It can be pushed about, and falls when what is under it goes.
    // Of a television.
    Model picture{};
    Model cracks{};
};

/// The save knows pieces by their order: add none and remove none.
struct Decoration {
    std::vector<Piece> breakables;
    std::vector<Model> throwables;  ///< Held by their tops. Their boxes must not cut into other pieces.
};

/// A box whose foot is at `foot`.
inline Model Block(Vec3 size, Pigment color, Vec3 foot = kZero, float rounding = kAuto) {
    return Box(size, rounding).Standing().Matte(color).At(foot);
}

/// Stands a flat shape up to face -z.
inline Model Sticker(const Model& flat, Pigment color, Vec3 at) {
    return flat.Decal(color).Turned(-90).At(at);
}

inline Model Label(float width, float height, Pigment color, Vec3 at) {
    return Sticker(Plate(width, height), color, at);
}

/// A round button on a face that looks to -z.
inline Model Knob(float radius, Pigment color, Vec3 at) {
    return Cylinder(radius, 0.14f).Glossy(color).Outlined(0.5f).Turned(90).At(at);
}

/// A pane that faces -z, with two streaks of light.
inline Model Pane(float width, float height, Vec3 middle) {
    const Model streaks =
        (Plate(0.26f, height * 0.5f) + Plate(0.1f, height * 0.36f).At(0.32f, 0, 0)).Turned(0, 24);
    return Sticker(Plate(width, height), kSky, middle).Faded(0.2f) +
           Sticker(streaks, kWhite, middle + Vec3(-width * 0.2f, height * 0.12f, -0.02f)).Faded(0.65f);
}

/// Two eyes on a face that looks to -z.
inline Model Eyes(float apart, float radius, Vec3 between) {
    const Model eye = Ball(radius).Glossy(kWhite).Outlined(0.5f) +
                      Ball(radius * 0.55f).Decal(kNavy).At(0, 0, -radius * 0.62f);
    return eye.At(apart / 2, 0, 0).Mirrored().At(between);
}

// Work
Decoration MovingBoxes();
Decoration HotDesk();
Decoration FilingCabinets();
Decoration Photocopier();

// Breaks
Decoration WaterCooler();
Decoration BreakSofa();
Decoration BigTelly();
Decoration SnackMachine();

// Pride
Decoration OfficeJungle();
Decoration FishTank();
Decoration TrophyCase();
Decoration GoldenBoss();

}  // namespace dustup::decorations
