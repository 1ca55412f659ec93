/*
 * Stages set scenes on top of a round: it calms and places fighters, takes the player through a
 * death and a revive, and adds trigger volumes and ground platforms. Missions go straight into the
 * preferences, ahead of the game that reads them.
 */
#include "support/level_test.h"

#include "engine/platform/wall_clock.h"
#include "game/core/round/game_events.h"
#include "game/core/save/stored_values.h"

namespace dustup {

void LevelTest::StartPeacefully(const RoundSetup& setup) {
    Start(setup);
    for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);
}

void LevelTest::TrackMissions(const std::vector<Mission>& kinds) {
    prefs().SetInt("DATA_VERSION", 26);
    prefs().SetInt("BAR_SESSION", 40);
    prefs().SetInt("timerStarted", 1);
    for (const char* key : {"DailyMissionTime", "WeeklyMissionTime"}) {
        prefs().SetString(key, FormatTimestamp(WallClock::Get().Now()));
    }
    // The keys are numbered from one below the enum's value, so a mission of value 3 sets number
    // 2.
    for (const Mission kind : kinds)
        prefs().SetInt(NumberedKey("SaveMissionActive", static_cast<int>(kind) - 1), 1);
}

void LevelTest::Revive() {
    player().TurnIntoGoo();
    ASSERT_TRUE(AdvanceUntil(OfferIsOpen));
    GameEvents::Instance().CanPlayerRevive(true);
    Step();
    // The revive replaces the player, so it has to be looked up again here.
    Pacify(player());
}

void LevelTest::Put(Brain& fighter, Vec3 place) {
    // The root moves by the gap between the two points, so its own origin need not be at the
    // soles.
    fighter.FighterRoot().Translate(place - fighter.Position());
}

GameObject& LevelTest::AddVolume(Scene& scene, Vec3 center, Vec3 size) {
    GameObject& volume = scene.Create("Volume", center);
    volume.Add<BoxCollider>(size).isTrigger = true;
    return volume;
}

GameObject& LevelTest::AddPlatform(Scene& scene, Vec3 center, Vec3 size) {
    GameObject& platform = scene.Create("Platform", center);
    platform.SetLayer(kGroundLayer);
    platform.Add<BoxCollider>(size);
    return platform;
}

std::vector<Brain*> LevelTest::FightersOf(const Scene& scene) {
    std::vector<Brain*> fighters;
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (Brain* fighter = scene.RootAt(i).GetInChildren<Brain>()) fighters.push_back(fighter);
    }
    return fighters;
}

}  // namespace dustup
