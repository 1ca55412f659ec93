#pragma once

#include "game/fighters/ai/ai_move.h"

namespace dustup {

class VehicleRoof;

/// Walks about on the roof of a moving truck.
class AiMoveTruck : public AiMove {
public:
    Ref<GameObject> hangoutTarget;        ///< It rides on the roof that the bot is on.
    Ref<VehicleRoof> currentVehicleRoof;  ///< The roof of its first landing.

    /// A roof clears it when the bot lands there.
    bool NotOnRoof() const { return notOnRoof; }
    void SetNotOnRoof(bool value);

    void HangAround() override;
    void MoveToTarget(const GameObject& targetTransform) override { StepTowards(targetTransform.Position()); }

    void OnCreate() override;

private:
    /// False when it is as near as it will get.
    bool StepTowards(Vec3 goal);
    void PickPlaceOnRoof();

    bool notOnRoof = true;
};

}  // namespace dustup
