#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/pieces.h"

namespace dustup {

struct RailingColors {
    Color kerb = map_palette::kCream;
    Color posts = map_palette::kCream;
    Color rails = map_palette::kCoral;
};

/// Edges a floor from one point to another, in equal bays, one a character: '#' has a railing that stops a
/// sliding body, '.' is an open drop marked with hazard stripes, and ' ' is left bare.
void AddRailing(GameObject& parent, Vec3 from, Vec3 to, std::string_view bays,
                const RailingColors& colors = {});

/// Edges each side of an outline in x and z; the first side runs from its first corner to its second.
void AddRailing(GameObject& parent, const Contour& outline, std::initializer_list<std::string_view> sides,
                const RailingColors& colors = {});

/// A run of wall, fence or sandbags: along z, centred on the origin, about 0.9 wide and up to 2 high.
using Barrier = std::function<Model(float length, int bays)>;

/// The same, with a barrier of the map's own in place of the railing.
void AddBarrier(GameObject& parent, Vec3 from, Vec3 to, std::string_view bays, const Barrier& barrier);
void AddBarrier(GameObject& parent, const Contour& outline, std::initializer_list<std::string_view> sides,
                const Barrier& barrier);

}  // namespace dustup
