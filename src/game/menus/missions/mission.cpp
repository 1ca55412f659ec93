/*
 * Translates a mission kind into its name through a table in the order of the enumeration.
 */
#include "game/menus/missions/mission.h"

#include <array>

namespace dustup {

// A new kind needs its name at the same position here. One name too many does not compile, but a
// missing one leaves an empty string at the end.
std::string_view MissionName(Mission kind) {
    // clang-format off
    static constexpr std::array<std::string_view, kMissionKindCount> names{
        "DailyRevive", "DailyPlayerSpring", "DailyKnockout", "DailyWin", "DailyStartWeapon",
        "WeeklyBuySkin", "WeeklyUnlockHeroSkin", "WeeklyBuyWeapon", "WeeklyWin", "WeeklyRevive",
        "WeeklyStartWeapon", "SecretKillWearingHeroSkin", "WeeklyLevelUp", "DailyLevelUp",
        "DailyHitEnemyWithEnemy", "DailyKillEnemies", "WeeklyKillEnemies", "WeeklyKnockout",
        "WeeklyHitEnemyWithEnemy", "DailyEnemyIntoTrap", "DailyEnemyIntoCrusher",
        "DailyEnemyIntoHelicopter", "DailyEnemyIntoWater", "DailyEnemyIntoEngine", "WeeklyEnemyIntoTrap",
        "WeeklyEnemyIntoCrusher", "WeeklyEnemyIntoHelicopter", "WeeklyEnemyIntoWater",
        "WeeklyEnemyIntoEngine", "WeeklyEnemyIntoGoal", "WeeklyEnemyIntoGiantBall", "DailyEnemyIntoGoal",
        "DailyEnemyIntoGiantBall", "DailyWinTrain", "DailyWinBalloon", "DailyWinWithOnlyOneKill",
        "DailyF117KillAll", "SecretDestoryWeapons"};
    // clang-format on
    const size_t index = static_cast<size_t>(kind) - 1;
    // `Null` is 0, so taking 1 away wraps round to the largest index, and this one comparison
    // rejects it along with values past the end. `DailyRevive` is 1 and reads index 0.
    return index < names.size() ? names[index] : "";
}

}  // namespace dustup
