#pragma once

#include "engine/physics/contact_listener.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

class PlayerBrain;

/// A trigger over a wing or the cabin.
class AirBusArea : public Component, public ContactListener {
public:
    enum class airbusArea { left, middle, right };

    airbusArea Area = airbusArea::middle;

    void OnTriggerEnter(Collider& other) override;
};

/// The part of the airliner that a fighter last entered.
class AirbusChild : public CopyableComponent<AirbusChild> {
public:
    AirBusArea::airbusArea Area = AirBusArea::airbusArea::left;
    Ref<GameObject> plane;

    /// Makes the fighter ride on `plane`, a second after the start. With no plane it rides on nothing.
    void SetChild() { Owner().Parent()->SetParent(plane); }

    void OnStart() override;
};

class AiDataAirbus : public Component {
public:
    Ref<GameObject> leftWingSpring;
    Ref<GameObject> rightWingSpring;

    PlayerTag<AirbusChild> PlayerAirbusChild;

    bool OnSameArea(const AirbusChild& airbusChild) const {
        return airbusChild.Area == PlayerAirbusChild->Area;
    }

    /// The way off an area: a wing's pad, or from the cabin straight to the player.
    Vec3 GetSpringTarget(AirBusArea::airbusArea area) const;
};

/// Fights the player on the same part of the airliner, and otherwise takes the way off its own.
class AiSpecialAirbus : public MapTactic {
public:
    void OnPlayerRevive(PlayerBrain& revivedBrain);

    void OnCreate() override;
    void OnStart() override;

private:
    void Decide() override;
    void RecoverActions();
    AirbusChild& MyAirbusChild() const { return Owner().GetOrAdd<AirbusChild>(); }

    Ref<AiDataAirbus> _dataAirbus;
    float timer = 0;  ///< Seconds for which its actions have been switched off.
};

}  // namespace dustup
