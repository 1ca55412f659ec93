#pragma once

#include "engine/graphics/gpu.h"

namespace dustup {

/// The macros that choose a variant of the toon shader: one of the first six, and any of the rest.
enum ToonFeature : unsigned {
    kToonFighter = 1 << 0,
    kToonProp = 1 << 1,
    kToonUnlit = 1 << 2,
    kToonBackdrop = 1 << 3,
    kToonOutline = 1 << 4,
    kToonDepth = 1 << 5,
    kToonSkinned = 1 << 6,
    kToonPatterned = 1 << 7,
    kToonWavy = 1 << 8,
    kToonTextured = 1 << 9,
    kToonPainted = 1 << 10,
    kToonLamps = 1 << 11,
    kToonSoftShadows = 1 << 12,
};

/// The variant with those features, which lives as long as the program.
const gpu::Shader& ToonShader(unsigned features);

}  // namespace dustup
