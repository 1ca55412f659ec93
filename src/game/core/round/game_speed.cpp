/*
 * Both the set speed and the list of holders feed Apply, which works out the time scale afresh, so
 * a speed set during a freeze takes hold once the last holder lets go.
 */
#include "game/core/round/game_speed.h"

#include "engine/base/lists.h"

namespace dustup {

void GameSpeed::Set(float scale) {
    speed = scale;
    Apply();
}

void GameSpeed::Freeze(const Tracked& holder) {
    AddOnce(holders, &holder);
    Apply();
}

void GameSpeed::Unfreeze(const Tracked& holder) {
    RemoveFirst(holders, &holder);
    Apply();
}

void GameSpeed::OnDestroy() { Time::SetScale(1); }

void GameSpeed::Apply() {
    // Null entries do not count as holders, so they cannot keep play frozen.
    const bool frozen = AnyOf(holders, [](const Tracked* holder) { return holder != nullptr; });
    Time::SetScale(frozen ? 0 : speed);
}

}  // namespace dustup
