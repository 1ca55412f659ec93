#pragma once

#include "engine/physics/contact_listener.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

class PlayerBrain;

/// A trigger on one of a chain of balloons or platforms. It knows who stands there.
class AiBaloon : public Component, public ContactListener {
public:
    int index = 0;           ///< A higher one is further ahead.
    Ref<GameObject> Spring;  ///< The pad that leaves it.

    RefList<Brain> BrainsOnBaloon;

    /// Another living fighter here, unless there are more than three of them; or null.
    Brain* GetTarget(const Brain& reciver) const;
    GameObject* GetSpring() const { return Spring; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class AiDataBalloon : public Component {
public:
    RefList<GameObject> springs;  ///< The pads that leave balloons 0 and 1.

    /// Both may give null.
    GameObject* GetCurrentSpring(int balloonIndex) const;
    Brain* FindTargetOnBaloon(const Brain& reciver) const;

    void OnCreate() override;

private:
    RefList<AiBaloon> Baloons;
};

/// For a navigating bot: it waits for the player to reach its balloon, and follows by the pads when left
/// behind. One that has lagged too long in all falls off.
class AiSpecialBalloon : public MapTactic {
public:
    AiSpecialBalloon() : MapTactic(2) {}

    /// Stops deciding, and takes the next pad.
    void GoToFinalBalloon();

    /// Walks to a pad. With none in reach it starts deciding again.
    void GoToNextBalloon();

    void OnPlayerRevive(PlayerBrain& revivedBrain);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void Decide() override;

    Ref<AiDataBalloon> _dataBalloon;
    Ref<BalloonIndex> balloonIndexData;
    Ref<BalloonIndex> playerIndexData;
    float timerToDie = 0;
};

/// Fights whoever shares its platform, and otherwise jumps to the next.
class AiSpecialSilo : public MapTactic {
public:
    AiSpecialSilo() : MapTactic(0.5f) {}

    Ref<AiBaloon> BalloonData;  ///< The platform that it last entered.

private:
    void Decide() override;
};

}  // namespace dustup
