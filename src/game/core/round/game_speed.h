#pragma once

#include "engine/scene/component.h"
#include "game/core/singleton.h"

namespace dustup {

/// The one hand on a scene's time scale. Slow motion and hazards set the speed of play; the revive offer and
/// dialogs freeze it, and no speed that is set meanwhile thaws it. The next scene starts at normal speed.
class GameSpeed : public QuarnUtility::Singleton<GameSpeed> {
public:
    /// The time scale while nothing freezes it.
    void Set(float scale);
    void SetNormal() { Set(1); }

    /// Holds the time scale at 0 until the same holder lets go.
    void Freeze(const Tracked& holder);
    void Unfreeze(const Tracked& holder);

    void OnDestroy() override;

private:
    void Apply();

    RefList<const Tracked> holders;
    float speed = 1;
};

}  // namespace dustup
