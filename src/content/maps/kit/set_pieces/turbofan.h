#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

class ParticleEffect;

struct TurbofanPlan {
    Vec3 position;  ///< On the floor, under the middle of its mouth.
    float radius = 2.6f;
    float length = 8;
    Pigment cowling;
    int sides = 24;
};

/// What a kill zone needs of an aircraft's engine.
struct Turbofan {
    GameObject& mouth;  ///< Carries the trigger.
    ParticleEffect& exhaust;
    ParticleEffect& explosion;
};

/// A solid engine that sits on the floor, its whirling mouth towards -z and a warning painted in front of it.
/// It has moving parts, so `parent` must not be merged afterwards.
Turbofan AddTurbofan(GameObject& parent, const TurbofanPlan& plan);

}  // namespace dustup
