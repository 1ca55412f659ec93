/*
 * Plays real maps and checks what each has to offer: ground to stand on, death around it, a revive
 * that holds, and a frame within the drawing budget. Further tests earn missions by throwing bots
 * off, and slide a limp body over the hospital roof. The last one renders a preview and checks
 * that the game's own state is untouched. Most steps come from the shared `OnAMap` fixture, and a
 * map has to be opened before its managers are used.
 */
#include "game/core/flow/maps.h"

#include "content/layers.h"
#include "content/maps/map_preview.h"
#include "content/scenes/scene_list.h"
#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/window.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/round/game_events.h"
#include "game/core/round/level_manager.h"
#include "game/core/save/save_data.h"
#include "game/core/save/stored_values.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/brain/puppets_manager.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kHospital = 1;

class MapContract : public OnAMap {
protected:
    MapContract() { UseOffscreenContext(); }

    static void ExpectSafeGround() {
        const Bounds area = LevelManager::Instance().areaRenderer->WorldBounds();
        // The shorter side counts, so a long but narrow area fails.
        EXPECT_GT(std::min(area.Size().x, area.Size().z), 8);
        EXPECT_TRUE(IsAbove(kGroundLayer, PuppetsManager::Instance().GetRandomSpawnPosition()));
        // Both corners are pushed 30 outwards on each axis: a corner at (-10, 0, -6) gives (-40,
        // 0, -36). A body thrown that far must still come down on something deadly.
        for (const Vec3& farOut : {area.min - Vec3(30, 0, 30), area.max + Vec3(30, 0, 30)}) {
            EXPECT_TRUE(IsAbove(kDeathLayer, farOut));
        }
    }

    void ExpectSafeRevive() {
        Revive();
        // Switched on by hand, so that the wait below runs with the triggers working.
        player().CharacterTriggers->SetEnabled(true);
        Advance(1.5s);
        EXPECT_FALSE(player().Dead());
        EXPECT_TRUE(IsAbove(kGroundLayer, player().Position()));
    }

    static void ExpectWithinBudget() {
        // `LastFrame` describes the latest draw, so one is made just before the counts are read.
        Renderer::Get().Draw();
        EXPECT_LE(Renderer::Get().LastFrame().draws, 150);
        EXPECT_LE(Renderer::Get().LastFrame().triangles, 150'000);
    }
};

TEST_F(MapContract, EveryMapStartsAndRevivesSafelyKillsWhatFallsAndKeepsItsBudget) {
    constexpr int kOfTheMostDetailedKind = 24;
    // Set before the maps open, so that the budget is measured with this skin chosen.
    prefs().SetInt(SaveData::CURRENT_SKIN, kOfTheMostDetailedKind);
    for (int map = 1; map <= kMapCount; ++map) {
        Open(map);
        SCOPED_TRACE(MapName(map));
        ExpectSafeGround();

        ASSERT_TRUE(Tap("Start"));
        Advance(1s);
        EXPECT_FALSE(player().Dead());
        // After a second of play, no bot may have died from its starting place alone.
        for (const AiBrain* each : AiManager::Instance().aiBrains) EXPECT_FALSE(each->Dead());
        ExpectWithinBudget();
        ExpectSafeRevive();
    }
}

class MapMissions : public OnAMap {};

TEST_F(MapMissions, AreEarnedByThrowingEveryBotOffTheirOwnMap) {
    const std::pair<int, Mission> cases[] = {
        {3, Mission::DailyWinTrain}, {6, Mission::DailyF117KillAll}, {13, Mission::DailyWinBalloon}};
    TrackMissions({Mission::DailyWinTrain, Mission::DailyF117KillAll, Mission::DailyWinBalloon});

    for (const auto& [map, mission] : cases) {
        SCOPED_TRACE(MapName(map));
        // The key's number is one less than the mission's own.
        const std::string completed = NumberedKey("SaveMissionCompleted", static_cast<int>(mission) - 1);
        Open(map);
        ASSERT_TRUE(Tap("Start"));
        // Starting from 0 shows that the 1 below was earned in this round.
        EXPECT_EQ(prefs().GetInt(completed), 0);

        for (AiBrain* each : AiManager::Instance().aiBrains) {
            each->SetUnpin();
            // The kill is credited before the bot is moved 60 to the right, so the player is
            // already named when it dies.
            each->myKiller = player();
            Put(*each, each->Position() + kRight * 60.f);
        }
        ASSERT_TRUE(AdvanceUntil([] { return GameEvents::Instance().RoundIsOver; }));
        EXPECT_EQ(prefs().GetInt(completed), 1);
    }
}

class Hospital : public OnAMap {
protected:
    /// Sends a limp bot skidding over the roof, and says where it was when it died.
    std::optional<Vec3> Skid(Vec3 from, Vec3 velocity) {
        Open(kHospital);
        GameEvents::Instance().BeginLevelIntro();
        // Keeps the other bot from walking into the slide.
        bot(1).Require<AiActions>().SetEnabled(false);
        AiBrain& victim = bot(0);
        victim.SetUnpin();
        // `MoveBy` takes a shift, not a place: from (2, 0, 1) to (-3, 0, -3) it is (-5, 0, -4).
        victim.MuscleRig->MoveBy(from - victim.Position());
        Step(2);
        victim.massControl->AddUnpinForceToBody(velocity);
        // No value means that the body was still alive after four seconds.
        if (!AdvanceUntil([&] { return victim.Dead(); }, 4s)) return std::nullopt;
        return victim.Position();
    }
};

TEST_F(Hospital, RailingsStopABodyGapsDropItAndTheRotorCatchesIt) {
    EXPECT_FALSE(Skid({-3, 0, -3}, {-12, 0, -4})) << "the railing";

    const std::optional<Vec3> fallen = Skid({-3, 0, 0}, {-20, 0, 0});
    ASSERT_TRUE(fallen);
    // The height tells the two deaths apart: below -4 the body fell through the gap, while above
    // -2 it died near the roof, at the rotor.
    EXPECT_LT(fallen->y, -4);

    // A slow and a fast body must both be caught, so the rotor may not be slipped through at
    // speed.
    for (const float speed : {15.f, 28.f}) {
        const std::optional<Vec3> chopped = Skid({1, 0, 5}, {0, 0, speed});
        ASSERT_TRUE(chopped) << speed;
        EXPECT_GT(chopped->y, -2) << speed;
    }
}

TEST_F(MapContract, APreviewShowsTheMapAndLeavesTheGameAlone) {
    BootWithEmptyMaps();
    World::Get().SetSceneList(ListScenes({}));
    Renderer::Get().Draw();
    // A copy of the generator at this point. If the preview drew a number from the game's
    // generator, the two would give different bits below.
    Random untouched = GameRandom();
    const SpritePtr preview = MapPreview(kHospital);
    const Bitmap& picture = preview->texture->Pixels();

    // Samples the middle column, two thirds of the way along the rows, where the third channel
    // must exceed the first by more than 50.
    const std::uint8_t* helipad = picture.At(picture.size.x / 2, picture.size.y * 2 / 3);
    EXPECT_GT(helipad[2], helipad[0] + 50);
    EXPECT_EQ(GameRandom().Bits(), untouched.Bits());
    EXPECT_EQ(LevelManager::Existing(), nullptr);
}

}  // namespace
}  // namespace dustup
