#pragma once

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

}  // namespace dustup
