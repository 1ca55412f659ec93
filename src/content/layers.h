#pragma once

#include <string_view>

#include "engine/physics/physics_world.h"

namespace dustup {

/// A layer by the name that the rules know it by. It stands wherever a layer's number is expected.
struct NamedLayer {
    std::string_view name;

    operator int() const { return LayerNamed(name); }
};

inline constexpr NamedLayer kDefaultLayer{"Default"};
inline constexpr NamedLayer kGroundLayer{"Ground"};  ///< Whatever can be stood on.

inline constexpr NamedLayer kCharacterLayer{"Character"};  ///< A fighter's capsule and sensor.
inline constexpr NamedLayer kBodyPartLayer{"BodyPart"};    ///< A fighter's limbs.
inline constexpr NamedLayer kPlayerLayer{"Player"};        ///< The limbs of a body that acid has split.
inline constexpr NamedLayer kGrabbedCharacterLayer{"GrabbedCharacter"};
inline constexpr NamedLayer kMuscleCollisionLayer{"MuscleCollision"};  ///< A weapon that is held for show.

inline constexpr NamedLayer kPropLayer{"Prop"};                  ///< Weapons and other things to pick up.
inline constexpr NamedLayer kObjectLayer{"Object"};              ///< Jump pads.
inline constexpr NamedLayer kDestructibleLayer{"Destructible"};  ///< The room's furniture.

inline constexpr NamedLayer kDeathLayer{"Death"};          ///< Volumes that kill.
inline constexpr NamedLayer kConfusionLayer{"Confusion"};  ///< Volumes that knock out.
inline constexpr NamedLayer kMissileLayer{"Missile"};  ///< Meets only the ground, so it lands on its mark.
inline constexpr NamedLayer kAcidLayer{"Acid"};
inline constexpr NamedLayer kAiAreaDataLayer{"AiAreaData"};  ///< Volumes that tell a bot where it is.

// Only rays meet these.
inline constexpr NamedLayer kHoverLayer{"Hover"};            ///< Fighters float above it.
inline constexpr NamedLayer kAiBoundaryLayer{"AiBoundary"};  ///< Bots turn back at it.
inline constexpr NamedLayer kEmptyRaycastLayer{"EmptyRaycast"};

/// Sets which layers collide.
void InstallLayers();

}  // namespace dustup
