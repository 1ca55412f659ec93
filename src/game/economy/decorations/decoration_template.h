#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"
#include "game/economy/decorations/magazine_item.h"

namespace dustup {

inline constexpr std::string_view DECORATION_DIR = "ShopItems/RoomItems";

/// One entry of the decorations' folder. Reading it builds nothing.
struct DecorationTemplate : DecorationRecord {
    /// A model for display, named after the decoration, with a `MagazineItem` on its top object.
    Prefab prefab;
};

/// By ascending id.
inline std::vector<std::shared_ptr<const DecorationTemplate>> LoadDecorationTemplates() {
    return Resources::Get().LoadAll<const DecorationTemplate>(DECORATION_DIR);
}

}  // namespace dustup
