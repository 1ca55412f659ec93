#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"

namespace dustup {

inline constexpr std::string_view DECORATION_DIR = "ShopItems/RoomItems";

/// What the catalogue says about a decoration of the room.
struct DecorationRecord {
    int Price = 0;  ///< In goin.
    int UNIQUE_ID = 0;
};

/// One entry of the decorations' folder. Reading it builds nothing.
struct DecorationTemplate : DecorationRecord {
    Prefab prefab;
};

inline std::vector<std::shared_ptr<const DecorationTemplate>> LoadDecorationTemplates() {
    return Resources::Get().LoadAll<const DecorationTemplate>(DECORATION_DIR);
}

}  // namespace dustup
