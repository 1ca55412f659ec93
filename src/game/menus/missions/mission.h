#pragma once

#include <string_view>

namespace dustup {

enum class MissionType { Daily, Weekly, Secret };

/// What a mission asks for. Saves rely on the order: only append.
enum class Mission {
    Null,
    DailyRevive,
    DailyPlayerSpring,
    DailyKnockout,
    DailyWin,
    DailyStartWeapon,
    WeeklyBuySkin,
    WeeklyUnlockHeroSkin,
    WeeklyBuyWeapon,
    WeeklyWin,
    WeeklyRevive,
    WeeklyStartWeapon,
    SecretKillWearingHeroSkin,
    WeeklyLevelUp,
    DailyLevelUp,
    DailyHitEnemyWithEnemy,
    DailyKillEnemies,
    WeeklyKillEnemies,
    WeeklyKnockout,
    WeeklyHitEnemyWithEnemy,
    DailyEnemyIntoTrap,
    DailyEnemyIntoCrusher,
    DailyEnemyIntoHelicopter,
    DailyEnemyIntoWater,
    DailyEnemyIntoEngine,
    WeeklyEnemyIntoTrap,
    WeeklyEnemyIntoCrusher,
    WeeklyEnemyIntoHelicopter,
    WeeklyEnemyIntoWater,
    WeeklyEnemyIntoEngine,
    WeeklyEnemyIntoGoal,
    WeeklyEnemyIntoGiantBall,
    DailyEnemyIntoGoal,
    DailyEnemyIntoGiantBall,
    DailyWinTrain,
    DailyWinBalloon,
    DailyWinWithOnlyOneKill,
    DailyF117KillAll,
    SecretDestoryWeapons,
};

inline constexpr int kMissionKindCount = static_cast<int>(Mission::SecretDestoryWeapons);

/// The enumerator's spelling. Empty for `Null` and for a value that is no kind.
std::string_view MissionName(Mission kind);

}  // namespace dustup
