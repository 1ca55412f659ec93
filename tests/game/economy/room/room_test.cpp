/*
 * Plays the office room, where bought decorations can be smashed for coins and come back after
 * twelve hours. Tests enter through Enter or ComeBackAfter, then act by flying weapons, by
 * steering with the joystick or by calling a piece directly. A broken piece and its pay are stored
 * together at once, and the header catches up when the coins land. Prefs survive a relaunch, so
 * purchases, damage and the running countdown carry over from one visit to the next.
 */
#include <fmt/core.h>

#include "content/weapons/weapons.h"
#include "engine/base/lists.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/save_data.h"
#include "game/economy/decorations/magazine_item_maps.h"
#include "game/economy/room/destructible_room_item.h"
#include "game/economy/room/grabbable_room_item.h"
#include "game/economy/room/room_dummy_target.h"
#include "game/economy/room/room_item_placer.h"
#include "game/fighters/brain/player_brain.h"
#include "playtest/autopilot/vandal.h"
#include "playtest/game_driver.h"
#include "support/game_test.h"

namespace dustup {
namespace {

// Ids of decorations in the store, as SaveMagazineItemPurchase takes them.
constexpr int kBoxes = 1;
constexpr int kTelly = 8;
constexpr int kSnackMachine = 9;

struct Room : GameTest {
    void Enter(const std::vector<int>& owned = {}) {
        BootWithEmptyMaps();
        // Purchases must be saved before the room loads, so that the pieces are there on arrival.
        for (const int id : owned) SaveData::Instance().SaveMagazineItemPurchase(id);
        LevelLoader::instance->LoadRoomScene();
        ASSERT_TRUE(ArriveAt("_Room_Office"));
    }
    void ComeBackAfter(std::chrono::seconds away) {
        Relaunch(away);
        // Needs no list of decorations, because those bought before the relaunch are still in
        // prefs.
        Enter();
    }

    static RoomItemPlacer& placer() { return RoomItemPlacer::Instance(); }
    // Throws if the room holds no bought piece that can be smashed.
    static DestructibleRoomItem& FirstPiece() { return *placer().purchasedDestructibleRoomItems.at(0); }
    static int Coins() { return prefs().GetInt("ScoredCoins"); }
    static int Standing() { return Count(FindAllInScene<DestructibleRoomItem>()); }
    static bool ShowsTime(std::string_view start) {
        return AnyOf(Ui::Get().VisibleTexts(), [&](const auto& text) { return text.starts_with(start); });
    }

    /// Has a weapon fly at something's front, and takes it away again.
    void Hit(const Component& target, float speed = 12) {
        const Vec3 way = target.Owner().Forward();
        GameObject& weapon =
            ActiveScene().Spawn(WeaponPrefab(kStarterWeapon), {target.Position() - way * 3.4f});
        // Without gravity the weapon keeps a straight line at the height of the target.
        weapon.Require<RigidBody>().useGravity = false;
        weapon.Require<RigidBody>().velocity = way * speed;
        // Long enough for 3 units of flight at any speed: 0.25 s at 12 and 1 s at 3. The start
        // lies 3.4 units away from the target's centre.
        Advance(Duration(3 / speed));
        weapon.Destroy();
        Step();
    }

    // Steers for at least one frame. The direction needs a horizontal part, as a zero vector
    // cannot be normalized. The thumb stays down afterwards, so a caller that wants the player to
    // stop must lift it.
    void Run(Vec3 direction, double seconds) {
        for (double spent = 0; spent < seconds; spent += kFrame) {
            thumb.Push(*FindInScene<Joystick>(), glm::normalize(Flat(direction)));
            Step();
        }
    }

    Thumb thumb;
};

TEST_F(Room, ADecorationIsBoughtSmashedByHandAndBackAfterTwelveHours) {
    prefs().SetInt("GOIN", 100);
    Enter();
    EXPECT_EQ(Standing(), 0);
    // The first visit starts the twelve hours; the two texts allow for a few seconds of loading.
    EXPECT_TRUE(ShowsTime("12:00:0") || ShowsTime("11:59:5"));
    for (const std::string_view button : {"Store", "Moving Boxes", "Buy", "Back"}) ASSERT_TRUE(Tap(button));
    ASSERT_TRUE(ArriveAt("_Room_Office"));
    ASSERT_EQ(Standing(), 3);

    GameDriver driver(*engine);
    ASSERT_TRUE(Vandal(driver).SmashEverything(90));
    Advance(5s);
    const int parcels = Count(FindAllInScene<GrabbableRoomItem>());
    // The dummy pays 3 hits of 30. The boxes come as 3 pieces and 2 parcels, each worth 10, and
    // parcels counts those left whole. With both left this gives 90 + 30 = 120, with none left
    // 140.
    const int earned = 3 * 30 + (5 - parcels) * 10;
    EXPECT_EQ(Coins(), earned);
    EXPECT_TRUE(Shows(std::to_string(earned)));

    ComeBackAfter(2h);
    // Two hours are too short for a refill, so the damage stays.
    EXPECT_EQ(Standing(), 0);
    EXPECT_EQ(Count(FindAllInScene<GrabbableRoomItem>()), parcels);
    EXPECT_TRUE(FindInScene<RoomDummyTarget>());
    // About ten hours are left, less the time already spent playing.
    EXPECT_TRUE(ShowsTime("09:5"));

    // Thirteen hours in total, so the period is over and a new one begins on arrival.
    ComeBackAfter(11h);
    EXPECT_EQ(Standing(), 3);
    EXPECT_EQ(FindAllInScene<GrabbableRoomItem>().size(), 2u);
    EXPECT_TRUE(ShowsTime("12:00:0") || ShowsTime("11:59:5"));
    // The refill itself neither pays nor costs anything.
    EXPECT_EQ(Coins(), earned);
}

TEST_F(Room, AFullRoomStandsStillAndEveryPieceHasAKeyOfItsOwn) {
    Enter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Advance(2s);
    const auto check = [](const auto& pieces) {
        for (const auto& piece : pieces) {
            EXPECT_TRUE(Near(piece->template Require<RigidBody>().velocity, kZero, 0.2f)) << piece->UniqueId;
            EXPECT_GT(piece->Owner().Up().y, 0.99f) << piece->UniqueId;
            EXPECT_TRUE(placer().ItemIsNotBroken(piece->UniqueId)) << piece->UniqueId;
            // Breaks each piece in the save right after finding it whole. If two pieces shared a
            // key, the second would already read as broken.
            placer().ReceiveDestructionReport(piece->UniqueId);
        }
    };
    check(placer().currentDestructibleItems);
    check(placer().currentGrabbableItems);

    // Saves hold these names.
    for (const std::string id : {"1", "1.2", "2.3", "14.9", "1001", "1002.2"})
        EXPECT_EQ(prefs().GetInt("brokenRoomItem" + id), 1) << id;
}

using RoomSoak = Room;

// The alias gives this long run a suite name of its own, so it can be filtered apart from the
// other room tests.
TEST_F(RoomSoak, AllTheFurnitureCanBeReachedAndSmashed) {
    Enter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    GameDriver driver(*engine);
    EXPECT_TRUE(Vandal(driver).SmashEverything(600));
}

TEST_F(Room, OnlyAHardBlowWithAPropCountsAndGlassTakesTheFirst) {
    Enter({kSnackMachine});
    DestructibleRoomItem& machine = FirstPiece();
    PlayerBrain& player = *FindInScene<PlayerBrain>();
    // Puts the player 6 units in front of the machine and slightly to the side, whatever the
    // starting place.
    player.FighterRoot().Translate(Flat(machine.Position() - player.Position()) + Vec3(0.7f, 0, -6));
    // Walking into the machine must not harm it; stepping back then clears the way for the
    // weapons.
    Run(kForward, 1);
    Run(kBack, 1.2);
    thumb.Lift();
    // At a quarter of the usual speed the blow is too weak to count.
    Hit(machine, 3);
    EXPECT_FALSE(machine.glasses.empty());

    // The first hard blow takes only the glass, the second the machine itself.
    Hit(machine);
    EXPECT_TRUE(machine.glasses.empty());
    EXPECT_FALSE(machine.Destroyed);
    Hit(machine);
    EXPECT_FALSE(machine.Owner().IsActive());
}

TEST_F(Room, TheTelevisionGoesDarkPaysNothingAndIsMendedByARefillDuringTheVisit) {
    Enter({kTelly});
    // Returns with about 12 s left on the clock, so the refill falls within the visit.
    ComeBackAfter(12h - 12s);
    DestructibleRoomItem& television = FirstPiece();
    Hit(television);
    Advance(2s);
    // Unlike other furniture, a broken television stays in place with a black screen.
    EXPECT_TRUE(television.Owner().IsActive());
    EXPECT_EQ(television.screen->furtherMaterials[0], television.blackMat);
    EXPECT_FALSE(placer().ItemIsNotBroken(television.UniqueId));
    EXPECT_EQ(Coins(), 0);

    // The 15 s cover what is left of the countdown after the blow.
    ASSERT_TRUE(AdvanceUntil([&] { return !television.Destroyed; }, 15s));
    Advance(2s);
    EXPECT_NE(television.screen->furtherMaterials[0], television.blackMat);
    EXPECT_TRUE(placer().ItemIsNotBroken(television.UniqueId));
    EXPECT_TRUE(ShowsTime("11:59:5"));
}

TEST_F(Room, AParcelSurvivesBeingPickedUpAndBreaksWhenThrown) {
    Enter({kBoxes});
    Advance(3s);
    const PlayerBrain& player = *FindInScene<PlayerBrain>();
    const GrabbableRoomItem& parcel = *placer().currentGrabbableItems.at(0);
    // Aims anew in each frame, since a Run of kFrame takes exactly one step. The limit of 200
    // frames ends the chase if the player never gets hold of the parcel.
    for (int frame = 0; frame < 200 && !player.Grabbing(); ++frame)
        Run(parcel.Position() - player.Position(), kFrame);
    Run({-1, 0, -1}, 1);
    // Carrying the parcel about for a second must not have broken it.
    ASSERT_TRUE(parcel.CanHit());

    // Letting go of the joystick throws the parcel.
    thumb.Lift();
    Advance(4s);
    EXPECT_TRUE(parcel.Destroyed);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(Room, TheDummyPaysThreeHitsThatAreFarEnoughApart) {
    Enter();
    RoomDummyTarget& dummy = *FindInScene<RoomDummyTarget>();
    for (int blow = 0; blow < 6; ++blow) {
        // Blows come 0.2 s apart and only every other one counts. Before the six blows the health
        // is 3, 2, 2, 1, 1, 0, so the first, third and fifth take effect.
        EXPECT_EQ(dummy.health, 3 - (blow + 1) / 2);
        if (dummy.health > 0) dummy.RecieveCollisionReport(dummy.Position() + kBack);
        Advance(0.2s);
    }
    Advance(3s);
    EXPECT_FALSE(dummy.Owner().IsActive());
    EXPECT_EQ(Coins(), 90);
}

TEST_F(Room, CoinsInFlightArePaidOnceWhenThePlayerLeaves) {
    Enter({kBoxes});
    for (DestructibleRoomItem* piece : placer().currentDestructibleItems)
        piece->DestroyObject(piece->Owner());
    // Three pieces at 10 each are stored before any coin has landed.
    EXPECT_EQ(Coins(), 30);
    ASSERT_TRUE(Tap("Store"));
    ASSERT_TRUE(ArriveAt("MagazineScene"));
    Advance(3s);
    EXPECT_EQ(Coins(), 30);
}

// A game killed in any frame after the blow leaves the piece whole and unpaid, or broken and paid.
TEST_F(Room, EveryFrameStoresABrokenPieceWithItsCoinsOrNeither) {
    Enter({kBoxes});
    DestructibleRoomItem& piece = FirstPiece();
    const std::string broken = fmt::format("brokenRoomItem{}", piece.UniqueId);
    // Set up before the blow, so that the frame of the blow is covered as well.
    CheckStoredTogether(broken, "ScoredCoins", 0, 10);
    Step();
    piece.DestroyObject(piece.Owner());
    Step();
    EXPECT_FALSE(Shows("10")) << "the header waits for the coins";
    Advance(3s);
    EXPECT_TRUE(Shows("10"));
}

TEST_F(Room, AFemaleFighterCanBeSteeredToo) {
    // Skin 24 has a female body. Both values must be in prefs before the game boots.
    prefs().SetInt("GiftItem24", 1);
    prefs().SetInt("CurrentSkinUniqueId", 24);
    Enter();
    const PlayerBrain& player = *FindInScene<PlayerBrain>();
    ASSERT_TRUE(player.Female);
    Run(kRight, 1);
    EXPECT_GT(player.Position().x, 5);
}

TEST_F(Room, TheStoresVideoPaysOnceWhenThePlayerLeavesAsItsGoinFlies) {
    Enter();
    ASSERT_TRUE(Tap("Store"));
    ASSERT_TRUE(Tap("FreeGoin"));
    Advance(1s);
    ASSERT_TRUE(Tap("Back"));
    // The coins still fly at this point, so leaving must neither lose them nor pay them a second
    // time.
    EXPECT_EQ(prefs().GetInt("GOIN"), 100) << "stored as the video paid";
    ASSERT_TRUE(ArriveAt("_Room_Office"));
    Advance(3s);
    EXPECT_EQ(prefs().GetInt("GOIN"), 100);
    EXPECT_TRUE(Shows("100"));
}

TEST_F(Room, TheStoreSellsOnlyWhatThePlayerCanAffordAndOnlyOnce) {
    prefs().SetInt("GOIN", 100);
    Enter({kBoxes});
    ASSERT_TRUE(Tap("Store"));
    ASSERT_TRUE(Tap("Moving Boxes"));
    EXPECT_FALSE(CanTap("Buy"));
    ASSERT_TRUE(Tap("Water Cooler"));
    EXPECT_TRUE(Shows("The source of every leak in this company."));
    EXPECT_FALSE(CanTap("Buy"));
    // Calls the handler past the disabled button: it must refuse by itself when the goin does not
    // suffice.
    MagazineItemMaps::Instance().OnBuyBtnClicked();

    // The video adds 100 to the 100 in hand, just enough for the cooler's price of 200.
    ASSERT_TRUE(Tap("FreeGoin"));
    ASSERT_TRUE(Tap("Buy"));
    // Fresh goin makes sure that a second purchase cannot fail for lack of funds, only because the
    // cooler is already owned.
    prefs().SetInt("GOIN", prefs().GetInt("GOIN") + 500);
    MagazineItemMaps::Instance().OnPlayerGoinChange();
    MagazineItemMaps::Instance().OnBuyBtnClicked();
    Advance(2s);
    // 100 + 100 - 200 + 500 = 500, so the second click took nothing.
    EXPECT_EQ(prefs().GetInt("GOIN"), 500);
    EXPECT_EQ(SaveData::Instance().GetAllPurchasedRoomItems(), (std::vector{1, 2}));
}

}  // namespace
}  // namespace dustup
