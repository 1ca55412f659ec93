#pragma once

#include "game/core/singleton.h"

namespace dustup {

class MeshRenderer;

/// What a map tells its fighters: their tuning, the area that bots wander in, and the time score.
class LevelManager : public QuarnUtility::Singleton<LevelManager> {
public:
    struct LevelData {
        int CharPuppetHealth = 350;
        float GrabInterval = 0.5f;  ///< Seconds from a throw to the next grab.
        float OnPunchForce = 7;
        float AutoRegenDelay = 3.5f;  ///< Seconds from the last hit until health comes back.
    };

    LevelData Data;
    Ref<MeshRenderer> areaRenderer;  ///< Its bounds, less a margin, are the area. It need not be enabled.
    int Level = 0;
    int fullTimeScore = 0;  ///< Counts down while the round runs.

    int GetFullTimeScore() const { return std::max(fullTimeScore, 0); }

    /// A random point of the area, at height 0.
    Vec3 GetPositionInArea() const;

    /// One that is not over acid, or the area's centre if none turns up.
    Vec3 GetSafePositionInLevelArea() const;

    /// Whether there is ground there, and no acid over it.
    bool IsPositionSafe(Vec3 postion) const;

    void OnCreate() override;
    void OnStart() override;

private:
    void OnLevelStart();
    Routine CountTimeScoreDown();

    Vec3 minArea = kZero;
    Vec3 maxArea = kZero;
};

}  // namespace dustup
