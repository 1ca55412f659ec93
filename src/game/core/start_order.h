#pragma once

namespace dustup {

/// The order in which a scene's start callbacks must run, for `kStartOrder`. Everything that is not named
/// here starts between the bot director and the room.
namespace start_order {

inline constexpr int kSkinKinds = -70;    ///< The per-kind appliers build their id maps.
inline constexpr int kSkinPools = -60;    ///< The bots' skin pools and the icon row need those.
inline constexpr int kFighters = -50;     ///< Brains and mass control record the body as it was built.
inline constexpr int kFists = -40;        ///< They ask their fighter whose they are.
inline constexpr int kPlayerSkin = -30;   ///< It may swap the player's body for another.
inline constexpr int kPlayerUsers = -20;  ///< The revive copy and the camera take the body that is left.
inline constexpr int kBotDirector = -10;  ///< It dresses the bots and sets them on the player.
inline constexpr int kRoom = 10;          ///< It raises its intro, once everybody has subscribed.

}  // namespace start_order

}  // namespace dustup
