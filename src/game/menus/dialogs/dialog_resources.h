/*
 * Holds the resource paths of four dialogs and one helper that loads such a path as a prefab and
 * spawns it in the active scene.
 */
#pragma once

#include <string_view>

#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace dustup {

inline constexpr std::string_view kToastResource = "UI/NotificationCanvas";
inline constexpr std::string_view kWarningResource = "UI/WarningNotification";
inline constexpr std::string_view kExitResource = "UI/ExitNotification";
inline constexpr std::string_view kPauseResource = "UI/PauseNotification";

/// Gives the active scene one of the above, closed.
inline void SpawnDialog(std::string_view resource) {
    // A path that loads nothing is skipped, so code that later looks for the dialog must accept
    // that it isn't there.
    if (const auto prefab = Resources::Get().Load<const Prefab>(resource)) ActiveScene().Spawn(*prefab);
}

}  // namespace dustup
