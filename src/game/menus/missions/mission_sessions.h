/*
 * Names the saved counters behind the missions that need several reports, and pairs each with its
 * target. A report enters through one of the public counting methods, which hands a counter name
 * and a target to the shared `Add` and passes back its answer. Daily and weekly counters have
 * separate names, so progress on one leaves the other as it was. The two lists group the names by
 * period, matching the two resets. The class declares no data members, so progress is held outside
 * the object.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/singleton.h"

namespace dustup {

/// The saved counters of the missions that take several reports. A counter lasts for its period, so one that
/// is rerolled and drawn again goes on where it was.
class MissionSessions : public QuarnUtility::Singleton<MissionSessions> {
public:
    static constexpr std::string_view DAILY_REVIVE = "dailyRevive";
    static constexpr std::string_view DAILY_WIN = "dailyWin";
    static constexpr std::string_view DAILY_KNOCKOUT = "dailyKnockout";
    static constexpr std::string_view DAILY_STARTWEAPON = "dailyStartWeapon";
    static constexpr std::string_view DAILY_KILLENEMIES = "dailyKillEnemies";
    static constexpr std::string_view WEEKLY_REVIVE = "weeklyRevive";
    static constexpr std::string_view WEEKLY_WIN = "weeklyWin";
    static constexpr std::string_view WEEKLY_STARTWEAPON = "weeklyStartWeapon";
    static constexpr std::string_view WEEKLY_LEVELUP = "weeklyLevelUp";
    static constexpr std::string_view WEEKLY_KILLENEMIES = "weeklyKillEnemies";
    static constexpr std::string_view WEEKLY_KNOCKOUT = "weeklyKnockout";
    static constexpr std::string_view WEEKLY_HIT_ENEMY_WITH_ENEMY = "weeklyHitEnemyWithEnemy";
    static constexpr std::string_view WEEKLY_ENEMY_INTO_CRUSHER = "enemyCrusher";
    static constexpr std::string_view WEEKLY_ENEMY_INTO_TRAP = "enemyTrap";
    // The spelling is part of the counter's name as `Add` receives it. Tidying the text would make
    // it name a different counter, and progress saved under this one would not carry over.
    static constexpr std::string_view WEEKLY_ENEMY_INTO_HELICOPTER = "enemyHelicpter";
    static constexpr std::string_view WEEKLY_ENEMY_INTO_ENGINE = "enemyEngine";
    static constexpr std::string_view WEEKLY_ENEMY_INTO_WATER = "enemyWater";
    static constexpr std::string_view WEEKLY_ENEMY_INTO_GIANTBALL = "enemyGiantBall";
    static constexpr std::string_view WEEKLY_ENEMY_INTO_GOAL = "enemyGoal";
    static constexpr std::string_view SECRET_DESTROY_WEAPONS = "secretDestroyWeapons";

    // The element type and size are deduced from the names, here five, so a new daily counter is
    // added by listing it, with no count to update.
    static constexpr std::array DailySessions{DAILY_REVIVE, DAILY_WIN, DAILY_KNOCKOUT, DAILY_STARTWEAPON,
                                              DAILY_KILLENEMIES};
    // Fifteen entries: the fourteen `WEEKLY_` names, and the secret one, which shares their
    // period.
    static constexpr std::array WeeklySessions{WEEKLY_REVIVE,
                                               WEEKLY_WIN,
                                               WEEKLY_STARTWEAPON,
                                               WEEKLY_LEVELUP,
                                               WEEKLY_KILLENEMIES,
                                               WEEKLY_KNOCKOUT,
                                               WEEKLY_HIT_ENEMY_WITH_ENEMY,
                                               WEEKLY_ENEMY_INTO_CRUSHER,
                                               WEEKLY_ENEMY_INTO_TRAP,
                                               WEEKLY_ENEMY_INTO_HELICOPTER,
                                               WEEKLY_ENEMY_INTO_ENGINE,
                                               WEEKLY_ENEMY_INTO_WATER,
                                               WEEKLY_ENEMY_INTO_GIANTBALL,
                                               WEEKLY_ENEMY_INTO_GOAL,
                                               SECRET_DESTROY_WEAPONS};

    // Each counts one report, and returns whether the target is reached.
    bool AddDailyRevive() { return Add(DAILY_REVIVE, 3); }
    // The target is given only in this call, not with the name. A mission's text is shown as it
    // stands, with no number filled in, so a text that states the target has to be changed along
    // with it.
    bool AddDailyWins() { return Add(DAILY_WIN, 5); }
    bool AddDailyKnockOut() { return Add(DAILY_KNOCKOUT, 15); }
    bool AddDailyStartWeapon() { return Add(DAILY_STARTWEAPON, 2); }
    bool AddDailyKills() { return Add(DAILY_KILLENEMIES, 6); }
    // Weekly targets are set on their own, not worked out from the daily ones: 12 revives here
    // against 3 for a day.
    bool AddWeeklyRevive() { return Add(WEEKLY_REVIVE, 12); }
    bool AddWeeklyWin() { return Add(WEEKLY_WIN, 25); }
    bool AddWeeklyStartWeapon() { return Add(WEEKLY_STARTWEAPON, 8); }
    bool AddWeeklyLevelUp() { return Add(WEEKLY_LEVELUP, 5); }
    bool AddWeeklyKills() { return Add(WEEKLY_KILLENEMIES, 24); }
    bool AddWeeklyKnockout() { return Add(WEEKLY_KNOCKOUT, 50); }
    bool AddWeeklyHitEnemyWithEnemy() { return Add(WEEKLY_HIT_ENEMY_WITH_ENEMY, 5); }
    bool AddWeeklyEnemyIntoCrusher() { return Add(WEEKLY_ENEMY_INTO_CRUSHER, 5); }
    bool AddWeeklyEnemyIntoTrap() { return Add(WEEKLY_ENEMY_INTO_TRAP, 5); }
    bool AddWeeklyEnemyIntoHelicpter() { return Add(WEEKLY_ENEMY_INTO_HELICOPTER, 5); }
    bool AddWeeklyEnemyIntoEngine() { return Add(WEEKLY_ENEMY_INTO_ENGINE, 5); }
    bool AddWeeklyEnemyIntoWater() { return Add(WEEKLY_ENEMY_INTO_WATER, 5); }
    bool AddWeeklyEnemyIntoGiantBall() { return Add(WEEKLY_ENEMY_INTO_GIANTBALL, 5); }
    bool AddWeeklyEnemyIntoGoal() { return Add(WEEKLY_ENEMY_INTO_GOAL, 5); }
    bool AddSecretDestroyedWeapon() { return Add(SECRET_DESTROY_WEAPONS, 5); }

    /// These start a new period now. The secret mission's period is the week.
    void ResetDailySessions();
    void ResetWeeklySessions();

private:
    // Static, so it works from the name and target alone. Two methods that passed the same name
    // would share one count.
    static bool Add(std::string_view counter, int target);
};

}  // namespace dustup
