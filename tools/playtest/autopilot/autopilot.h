#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "playtest/autopilot/route.h"
#include "playtest/autopilot/thumb.h"

namespace dustup {

class Brain;
class Joystick;
class MonsterProp;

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
    void Swing(const Brain& opponent);
    void Box(const Brain& opponent);
    bool WantsToRecover(const Brain* opponent);
    void Retreat();

    void WalkTo(Vec3 goal);
    void Spin();
    void Steer(Vec3 tilt);

    template <class Test>
    const Brain* NearestBot(Test test) const;
    const MonsterProp* LooseWeapon() const;
    std::vector<Leap> Leaps() const;
    float DistanceTo(Vec3 point) const;

    Thumb thumb;
    Ref<Brain> me;
    Ref<Joystick> joystick;

    std::vector<Vec3> route;
    Vec3 escape;
    double nextPlan = 0;  ///< In game time.

    float carrySeconds = 0;
    float spinSeconds = 0;
    bool recovering = false;
};

}  // namespace dustup
