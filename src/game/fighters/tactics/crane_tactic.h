#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/singleton.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

class PlayerBrain;

/// A trigger where the containers meet. It finds a container's collider by its name, so that needs a body.
class AiDataCrane : public QuarnUtility::Singleton<AiDataCrane>, public ContactListener {
public:
    static constexpr std::string_view CONTAINER = "Container";

    RefList<GameObject> aiBoundaries;  ///< They keep the bots from the edge, except while they can cross.

    bool CranesAreClose = false;
    PlayerTag<WagonChild> playerWagonChild;

    bool IsAiOnSameRoof(int wagonIndex) const { return playerWagonChild->CurrentWagonIndex == wagonIndex; }

    /// Another fighter on that container, with the player standing in for a dead one; or null.
    Brain* GetTargetOnRoof(const WagonChild& reciver, int wagonIndex) const;
    GameObject& GetAnotherRoof(int /*wagonIndex*/) const { return PlayerObject(); }

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { OnContainerMoved(other, true); }
    void OnTriggerExit(Collider& other) override { OnContainerMoved(other, false); }

private:
    void OnContainerMoved(const Collider& other, bool close);
    void OnPlayerRevive(PlayerBrain& revivedBrain);

    RefList<WagonChild> wagonChildren;
};

/// Fights whoever shares its container. Alone, it waits for the containers to meet.
class AiSpecialCrane : public MapTactic {
private:
    void Decide() override;
};

}  // namespace dustup
