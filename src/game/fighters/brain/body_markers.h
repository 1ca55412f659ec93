#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Brain;

// Rules find the parts of a fighter by these markers, never by name. The fists' are in hand_physics.h.

class HeadFinder : public Component {};
class EyesFinder : public Component {};
class PelvisFinder : public Component {};
class CharacterShadow : public Component {};
class Bench : public Component {};

/// The handle by which others carry the fighter. It is a part of the nearest body above it.
class GrabHandleFinder : public Component {};

/// On every body part that a fist or a weapon can hit.
class MuscleCollision : public Component {
public:
    Ref<Brain> myBrain;
};

}  // namespace dustup
