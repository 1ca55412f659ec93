#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "playtest/autopilot/thumb.h"

namespace dustup {

class Brain;
class Joystick;

/// A fair player. It reads the game as freely as eyes could, and changes it only through its thumb.
class Autopilot {
public:
    /// Moves the thumb for the next frame.
    void Play();
    void LetGo() { thumb.Lift(); }

private:
    bool IsInControl() const;
    void ChooseAndAct();

    void CarryToDoom(const Brain& victim);
    bool IsOnTarget(const Brain& victim) const;
    void Attack(const Brain& opponent);
    bool IsChasingInVain(float distance);
    bool HasLostPatience(const Brain& opponent);
    void Charge(const Brain& opponent);
    bool ShouldBackOff(const Brain& opponent);
    void BackOff();
    void Flee(const std::vector<Vec3>& threats);
    void GetRidOfBomb(const Brain* opponent);

    void WalkTo(Vec3 goal);
    void Spin();
    void Steer(Vec3 tilt);
    bool IsTimeToThink();

    /// The living bots that pass `test`, nearest first.
    std::vector<const Brain*> Bots(bool (*test)(const Brain&)) const;
    float DistanceTo(const Brain& bot) const;
    float DistanceTo(Vec3 point) const;
    /// Where it stands, or would if the wind let it down.
    Vec3 Here() const;
    bool IsStranded() const;
    bool HoldsBomb() const;

    Thumb thumb;
    Ref<Brain> me;
    Ref<Joystick> joystick;

    std::vector<Vec3> route;
    Vec3 escape;
    double nextThought = 0;  ///< In game time.

    float floorHeight = 0;  ///< Of the last floor that it floated over.
    float carrySeconds = 0;
    float spinSeconds = 0;
    float fuseSeconds = 0;      ///< For which it has held a bomb.
    float recoverySeconds = 0;  ///< Spent backing off; 0 while it fights.
    int hopsInChase = 0;        ///< Pads taken since it was last at arm's length from an opponent.
    bool wasJumping = false;
    float ambushSeconds = 0;

    Vec3 standOffPlace;
    float standOffSeconds = 0;
    int opponentHealth = 0;  ///< A frame ago.
};

}  // namespace dustup
