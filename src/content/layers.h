#pragma once

namespace dustup {

/// The game's layers. The rules know them by name, through `PhysicsLayer`.
enum GameLayer : int {
    kDefaultLayer,
    kGroundLayer,            ///< Whatever can be stood on.
    kCharacterLayer,         ///< A fighter's capsule and sensor.
    kPlayerLayer,            ///< The player's limbs.
    kBodyPartLayer,          ///< The other fighters' limbs.
    kMuscleCollisionLayer,   ///< A weapon that is held for show.
    kGrabbedCharacterLayer,  ///< A fighter that is being carried.
    kPropLayer,              ///< Weapons and other things to pick up.
    kObjectLayer,            ///< Jump pads and the like.
    kDestructibleLayer,      ///< The room's furniture.
    kDeathLayer,             ///< Volumes that kill.
    kConfusionLayer,         ///< Volumes that knock out.
    kAcidLayer,
    kHoverLayer,         ///< Ground over which fighters float.
    kAiBoundaryLayer,    ///< Walls that only the bots' feelers meet.
    kAiAreaDataLayer,    ///< Volumes that tell a bot where it is.
    kEmptyRaycastLayer,  ///< Met only by rays.
};

/// Names the layers, and sets which of them collide.
void InstallLayers();

}  // namespace dustup
