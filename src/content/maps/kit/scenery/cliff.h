#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

struct CliffPlan {
    float depth = 12;
    Pigment light = 0xC9B8E0;
    Pigment dark = 0xAE9CD2;
    float flare = 0.25f;  ///< How far each bed juts out beyond the one above; negative undercuts.
};

/// Ragged beds of rock, light and dark by turns, that hang below a convex outline in x and z. It is a
/// backdrop.
Model Cliff(const Contour& outline, const CliffPlan& plan = {});

/// The same outline with a corner about every `spacing`, each up to `stray` further out.
Contour Ragged(const Contour& outline, float spacing, float stray, std::uint64_t seed = 1);

}  // namespace dustup
