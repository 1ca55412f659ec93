/*
 * Follows the chosen skin through whole rounds on the real maps. The female player is checked at
 * the start, after a revive, on vehicles and under a press, since a revive gives her a new body
 * that needs the same skin, camera, listener and stars. The other tests compare bots' icons with
 * what they wear, and check when a claimed weapon counts for its missions.
 */
#include "content/skins/skin_art.h"
#include "content/skins/skin_figure.h"
#include "engine/audio/audio_listener.h"
#include "game/core/flow/maps.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/economy/skins/body_pieces.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/levels/traps/pressing_hydraulic.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/hud/ui_icon_manager.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kHospital = 1;
constexpr int kTrain = 3;
constexpr int kTruck = 4;
constexpr int kBasketball = 5;
constexpr int kShip = 8;
constexpr int kFirefighter = 24;

/// What the player wears, on the real maps.
class Outfits : public OnAMap {
protected:
    /// Nobody walks or punches by itself.
    void Begin(int map, int skinId) {
        // Stored before the map opens, so that the fighters are made with this choice.
        prefs().SetInt("CurrentSkinUniqueId", skinId);
        Open(map);
        ASSERT_TRUE(Tap("Start"));
        for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);
        for (AiActions* each : FindAllInScene<AiActions>()) each->SetEnabled(false);
    }

    static const MaterialPtr& SkinOf(const Brain& fighter) {
        // Skins are told apart by their material, which `SkinArt` gives for an id.
        return BodyPieces::Of(fighter.FighterRoot()).body.material;
    }

    // Run both on the first body and on the revived one. The camera's target and the listener are
    // the parts that would stay behind on the old body if the revive did not hand them over.
    void ExpectHerInPlay() {
        player().CharacterTriggers->SetEnabled(true);
        Advance(1.5s);
        EXPECT_TRUE(player().Female && !player().Dead());
        EXPECT_EQ(SkinOf(player()), SkinArt::Of(kFirefighter).material);
        EXPECT_TRUE(IsAbove(kGroundLayer, player().Position()));
        EXPECT_EQ(FollowCamera::Instance().target, &player().Owner());
        EXPECT_TRUE(player().Get<AudioListener>());
        EXPECT_TRUE(player().GetHeadTransform().GetInChildren<ParticleEffect>()) << "her stars";
    }
};

using OutfitsSoak = Outfits;

// `OutfitsSoak` is the same fixture under another suite name, so this long test can be filtered by
// it.
TEST_F(OutfitsSoak, AFemalePlayerStartsAndRevivesOnEveryMap) {
    for (int map = 1; map <= kMapCount; ++map) {
        SCOPED_TRACE(MapName(map));
        Begin(map, kFirefighter);
        ExpectHerInPlay();
        Revive();
        ExpectHerInPlay();
    }
}

TEST_F(Outfits, AFemalePlayerRidesAVehicleBeforeAndAfterHerRevive) {
    for (const int map : {kTrain, kTruck}) {
        SCOPED_TRACE(MapName(map));
        Begin(map, kFirefighter);
        ExpectHerInPlay();
        EXPECT_TRUE(player().FighterRoot().Parent());
        Revive();
        ExpectHerInPlay();
        // The revived body is another object, so it must have been attached to the vehicle too.
        EXPECT_TRUE(player().FighterRoot().Parent());
    }
}

TEST_F(Outfits, APressLeavesAPuddleOfAFemalePlayerAndAnotherOfHerReviveCopy) {
    for (const int map : {kBasketball, kShip}) {
        SCOPED_TRACE(MapName(map));
        Begin(map, kFirefighter);
        const PressingHydraulic& press = The<PressingHydraulic>();
        // Puts the player at the press and waits for the death. It needs a living player, as a
        // dead one would pass at once.
        const auto isFlattened = [&] {
            Put(player(), Flat(press.Position()));
            return AdvanceUntil([] { return player().Dead(); });
        };

        ASSERT_TRUE(isFlattened());
        // The first death shows only the first puddle. The second one belongs to the revived copy.
        EXPECT_TRUE(press.playerGoo->IsActive() && !press.playerRevivedGoo->IsActive());
        // The revive is accepted only once the offer is open.
        ASSERT_TRUE(AdvanceUntil(OfferIsOpen));
        GameEvents::Instance().CanPlayerRevive(true);
        // Also confirms that she lives and switches her triggers on before the second press.
        ExpectHerInPlay();
        ASSERT_TRUE(isFlattened());
        EXPECT_TRUE(press.playerRevivedGoo->IsActive());
    }
}

TEST_F(Outfits, ABotsIconShowsItsSkinAndIsCrossedOutInEveryKind) {
    const std::pair<Item, int> outfits[] = {{Item::solidSkin, 6},      {Item::giantSkin, 12},
                                            {Item::peopleSkin, 24},    {Item::footballist, 53},
                                            {Item::exoticPeople, 210}, {Item::halloween, 404}};
    for (const auto& [kind, skinId] : outfits) {
        SCOPED_TRACE(skinId);
        Begin(kHospital, skinId);
        player().FallOff();
        ASSERT_TRUE(Tap("Revive"));
        ASSERT_TRUE(AdvanceUntil([] { return !player().Dead(); }));

        const std::vector<UICharactersMap>& icons = UIIconManager::Instance().charactersMaps;
        ASSERT_EQ(icons.size(), 2u);
        for (const UICharactersMap& icon : icons) {
            // Counts up from the first id of the kind until the material is the bot's own. This
            // relies on bots wearing a skin of the player's kind.
            int worn = FirstIdOf(kind);
            while (SkinArt::Of(worn).material != SkinOf(*icon.CharBrain)) ++worn;
            EXPECT_EQ(icon.CharAliveIcon, SkinPortrait(worn));
        }

        // Only one bot falls, so the other icon shows whether the cross goes to the right one. The
        // cross is the icon's first child.
        icons[1].CharBrain->FallOff();
        EXPECT_TRUE(AdvanceUntil([&] { return icons[1].icon->Child(0).IsActive(); }));
        EXPECT_FALSE(icons[0].icon->Child(0).IsActive());
    }
}

TEST_F(Outfits, AClaimedWeaponCountsForItsMissionsOnlyWhenTheRoundBegins) {
    TrackMissions({Mission::DailyStartWeapon, Mission::WeeklyStartWeapon});
    // Opened once so that `GameData` is there to take the claim, then again below with the claim
    // in place.
    Open(kHospital);
    GameData::instance->ClaimedWeapon = true;
    GameData::instance->ClaimedWeaponId = 1007;
    Open(kHospital);
    // Opening the map alone must not count.
    EXPECT_EQ(prefs().GetInt("dailyStartWeapon"), 0);

    // The first round raises both counts to 1. The second must leave them there, as the claim
    // counts for one round only.
    for (int round = 0; round < 2; ++round) {
        Begin(kHospital, kFirefighter);
        Advance(1s);
        EXPECT_EQ(prefs().GetInt("dailyStartWeapon"), 1);
        EXPECT_EQ(prefs().GetInt("weeklyStartWeapon"), 1);
    }
}

}  // namespace
}  // namespace dustup
