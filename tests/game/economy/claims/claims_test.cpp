/*
 * Plays the chain of panels after a round, in which the player is offered a weapon, a skin or a
 * hero. Each test prepares what the player owns, enters the chain with a number of won rounds,
 * answers the offer, and then checks the save and the next scene. A weapon is only lent, while a
 * skin is owned and worn.
 */
#include "engine/physics/joint.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/claims/item_claim.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/menus/hub/panel_manager.h"
#include "support/home_test.h"

namespace dustup {
namespace {

constexpr int kWitch = 409;

struct Claims : HomeTest {
    static SaveData& save() { return SaveData::Instance(); }
    static const GlobalData& catalogue() { return *GlobalData::instance; }
    // Follows the current offer, so a test that needs the id later must copy it before the chain
    // moves on.
    static int Offered() { return ItemClaim::Instance().itemUniqueId; }

    // Leaves one id as the only new item of a list, which makes the offer predictable.
    static void OwnAllBut(int missing, const std::vector<int>& ids) {
        for (const int id : ids) {
            if (id != missing) save().SaveItemPurchase(id);
        }
    }

    /// Enters the chain of panels as it is after that many rounds.
    void EnterChain(int rounds) {
        // The round count, the permission and the panel state are set before the scene loads.
        prefs().SetInt("WON_ROUNDS", rounds);
        GameData::instance->popupPermission = true;
        GameData::instance->SetUIPanelState(GameData::kPanelChain);
        LevelLoader::instance->LoadMenuScene(MenuScene::Leaderboard);
        ASSERT_TRUE(AdvanceUntil([] { return ActiveScene().Name() == "LeaderboardScene"; }));
    }
    void AwaitOffer(std::string_view button) {
        ASSERT_TRUE(AdvanceUntil([&] { return CanTap(button); })) << button;
        // The name on show must belong to the item that would be claimed.
        EXPECT_TRUE(Shows(FindItemTemplate(Offered())->prefab.name));
    }
};

TEST_F(Claims, AClaimedWeaponIsLentForTheNextRound) {
    Boot();
    save().SaveCurrentSkin(kWitch);
    EnterChain(4);
    AwaitOffer("ClaimWeapon");
    const int weapon = Offered();
    const LightObjectPhysics& shown = *WeaponPreview::Instance().CurrentWeapon();
    EXPECT_EQ(shown.id, weapon);
    EXPECT_TRUE(shown.Require<ConfigurableJoint>().ConnectedBody()->Owner().IsActive());
    // The witch has a female body, so the weapon must hang from that one while the male body is
    // hidden.
    EXPECT_FALSE(SkinApplier::Instance().CurrentMaleBody->IsActive());

    ASSERT_TRUE(Tap("ClaimWeapon"));
    StartQuietRound();
    ASSERT_TRUE(AdvanceUntil([] { return player().Grab->lightObject != nullptr; }));
    EXPECT_EQ(FindInScene<LightObjectPhysics>()->id, weapon);
    // The loan leaves the equipped weapon in the save alone.
    EXPECT_EQ(save().GetCurrentWeapon(), kStarterWeapon);
    // The offer may happen to be the starter weapon, which the player owns anyway; any other must
    // not have become a purchase.
    EXPECT_EQ(save().HasPurchasedItem(weapon), weapon == kStarterWeapon);
}

TEST_F(Claims, ASkinIsOwnedAndWornOnlyOnceItsVideoHasPaid) {
    constexpr int kPilot = 28;
    BootWithEmptyMaps();
    // With the three lists owned except for one skin, the pilot is the only thing left to offer.
    for (const auto& ids :
         {catalogue().GiantUniqueIds, catalogue().PeopleUniqueIds, catalogue().FootballUniqueIds})
        OwnAllBut(kPilot, ids);
    EnterChain(7);
    AwaitOffer("ClaimSkin");
    EXPECT_EQ(Offered(), kPilot);

    // A video closed early pays nothing, so the offer must be declined to move on.
    SetVideos(VideoOutcome::Close);
    ASSERT_TRUE(Tap("ClaimSkin"));
    ASSERT_TRUE(Tap("NoThanks"));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    EXPECT_FALSE(save().HasPurchasedItem(kPilot));

    SetVideos(VideoOutcome::Reward);
    // The unpaid skin is still new and can be claimed in a later chain.
    EnterChain(14);
    ASSERT_TRUE(Tap("ClaimSkin"));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    EXPECT_TRUE(save().HasPurchasedItem(kPilot));
    EXPECT_EQ(save().GetCurrentSkin(), kPilot);

    // Nothing new is left, so the chain reaches the level without a tap.
    EnterChain(21);
    EXPECT_TRUE(ArriveAt("Level_1_Hospital"));
    // The id picked from an exhausted list is one the player already owns.
    EXPECT_FALSE(ItemClaim::IsItemNew(ItemClaim::Instance().GetGiantPeopleItemUniqueId()));
}

TEST_F(Claims, AHeroIsOfferedOnceAndOnlyIfOneIsLeft) {
    constexpr int kZorp = 215;
    BootWithEmptyMaps();
    OwnAllBut(kZorp, catalogue().ExoticUniqueIds);
    GameData::instance->SetBarSession(5);
    EnterChain(9);
    AwaitOffer("ClaimSkin");
    EXPECT_TRUE(Shows("FREE HERO"));
    ASSERT_TRUE(Tap("ClaimSkin"));
    ASSERT_TRUE(ArriveAt("Level_1_Hospital"));
    EXPECT_EQ(save().GetCurrentSkin(), kZorp);
    EXPECT_EQ(prefs().GetInt("HERO_SKIN_STATE"), 1);

    // Clears the mark of the claimed hero, so that only the lack of a new one can stop a second
    // offer.
    prefs().SetInt("HERO_SKIN_STATE", 0);
    EnterChain(10);
    EXPECT_TRUE(ArriveAt("Level_1_Hospital"));
    EXPECT_FALSE(ItemClaim::IsItemNew(ItemClaim::Instance().GetExoticItemUniqueId()));
}

}  // namespace
}  // namespace dustup
