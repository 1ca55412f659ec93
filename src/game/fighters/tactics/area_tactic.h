#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/singleton.h"
#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

/// A trigger over one area of the map. It knows who stands there.
class AiAreaEvents : public Component, public ContactListener {
public:
    Ref<GameObject> areaSpring;  ///< The pad that leaves it. May be empty.
    bool DangerZone = false;     ///< Bots think of nothing but leaving.
    bool Cyclops = false;        ///< The giant gives up on whoever gets here.

    RefList<Brain> brainsInArea;

    bool hasBrain(const Brain& receiver) const;

    /// Null if fewer than two are here. It may be a dead one.
    Brain* GetRandomOtherBrain(const Brain& receiver) const;

    /// The player's position if it has no pad.
    Vec3 GetAreaSpringPosition() const;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Answers for the first of the scene's areas that a fighter stands in.
class AiAreaData : public QuarnUtility::Singleton<AiAreaData> {
public:
    Brain* GetTargetInArea(const Brain& receiver) const;

    /// The player's position for a fighter that stands in none.
    Vec3 GetAreaSpring(const Brain& receiver) const;
    bool TargetNotInSameArea(const Brain& receiver, const Brain& target) const;

    void OnCreate() override;

private:
    const AiAreaEvents* AreaOf(const Brain& fighter) const;

    RefList<AiAreaEvents> areaEvents;
};

/// Fights somebody in its own area. Alone or in danger, it takes the area's pad.
class AiSpecialTargetArea : public MapTactic {
public:
    Ref<Brain> targetBrain;

    void ApplyActions() override;
    Routine SearchForTarget();

    void OnCreate() override;

private:
    void Decide() override;
    bool HasLivingTarget() const;
};

}  // namespace dustup
