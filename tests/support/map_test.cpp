/*
 * Plays on the game's own scenes: it loads one, then begins the round either by tapping the start
 * button or by raising the intro event directly. Bots are made limp and moved first, then thrown
 * or left to fall.
 */
#include "support/map_test.h"

#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/brain/mass_control.h"

namespace dustup {

void OnAMap::Open(int map) {
    if (!std::exchange(hasBooted, true)) BootWithEmptyMaps();
    World::Get().LoadAtOnce(ListScenes({})[map], map);
    Step(2);
}

void OnAMap::BeginPeacefully(int map) {
    Open(map);
    ASSERT_TRUE(Tap("Start"));
    for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);
    Advance(0.5s);
}

void OnAMap::BeginStill(int map) {
    Open(map);
    GameEvents::Instance().BeginLevelIntro();
    for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);
    for (AiActions* each : FindAllInScene<AiActions>()) each->SetEnabled(false);
}

void OnAMap::Fling(AiBrain& victim, Vec3 from, Vec3 velocity) {
    PutLimp(victim, from);
    Step(2);
    victim.massControl->AddUnpinForceToBody(velocity);
}

bool OnAMap::Drop(AiBrain& victim, Vec3 place) {
    PutLimp(victim, place);
    return AdvanceUntil([&] { return victim.Dead(); }, 5s);
}

bool OnAMap::IsAbove(int layer, Vec3 point) {
    // The ray starts above the point, so that a surface level with it still counts.
    return PhysicsWorld::Get().Raycast(point + kUp, kDown, 100, LayerMask::Of(layer)).has_value();
}

void OnAMap::PutLimp(AiBrain& victim, Vec3 place) {
    // Pacifying switched these triggers off, and without them the bot would not notice a death
    // volume.
    victim.CharacterTriggers->SetEnabled(true);
    victim.SetUnpin();
    victim.myKiller = player();
    Put(victim, place);
}

}  // namespace dustup
