#pragma once

#include <span>

#include "engine/scene/component.h"

namespace dustup {

class Joystick;
struct Finger;

/// Crawls the player's half body by the joystick alone.
class PlayerHalfMove : public Component {
public:
    void StartMove(const Finger&) {}
    void StopMove(const Finger&) {}
    void LookRotation(std::span<const Finger> fingers);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<Joystick> joystick;
    Vec3 moveDirection = kZero;
};

}  // namespace dustup
