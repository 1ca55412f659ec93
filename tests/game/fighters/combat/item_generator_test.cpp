/*
 * Checks the rules for weapons: when one strikes, when it breaks and when the spawner brings new
 * ones. Contacts are passed straight to the weapon's collision handler, and the weapons in play
 * are read from the counter in ItemGenerator.
 */
#include "game/fighters/combat/item_generator.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/combat/light_object_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class WeaponRules : public Round {
protected:
    static int InPlay() { return ItemGenerator::Instance().weaponIsInGame; }

    static void Touch(LightObjectPhysics& weapon, const Brain& fighter) {
        Collider& head = fighter.GetHeadTransform().Require<Collider>();
        weapon.OnCollisionEnter({*weapon.Owner().GetInChildren<Collider>(), head});
    }
};

TEST_F(WeaponRules, OnlyAHeldWeaponStrikesAndItBreaksOnTheFourthStrike) {
    Start();
    bot(0).Health = 1000;
    LightObjectPhysics& club = DropWeapon({0, 1, 1});
    Touch(club, bot(0));
    ASSERT_TRUE(AdvanceUntil([] { return player().Grabbing(); }));
    Touch(club, player());
    // Neither the touch before the pick-up nor the one against the holder may cost health: 1000 +
    // 350.
    EXPECT_EQ(bot(0).Health + player().Health, 1350);

    // Five touches but four strikes: 1000 - 4 * 200 leaves 200, and the fifth finds the club
    // already broken.
    for (int strike = 0; strike < 5; ++strike) Touch(club, bot(0));
    EXPECT_EQ(bot(0).Health, 200);
    EXPECT_FALSE(player().Grabbing());
    EXPECT_FALSE(club.Owner().IsActive());
    EXPECT_EQ(InPlay(), 0);
}

TEST_F(WeaponRules, TheSpawnerReplacesAPairOnlyWhenBothAreGone) {
    Start();
    ItemGenerator& spawner = ItemGenerator::Instance();
    spawner.secondGeneratePoint = ActiveScene().Create("Second point", {30, 1, 0});
    spawner.WeaponToGenerate = {"Stick", [](GameObject& stick) {
                                    stick.Add<RigidBody>(1).useGravity = false;
                                    stick.Add<LightObjectPhysics>();
                                }};
    Advance(4.9s);
    EXPECT_EQ(InPlay(), 0);
    Advance(0.2s);
    ASSERT_EQ(InPlay(), 2);

    for (const int expected : {1, 2}) {
        LightObjectPhysics& stick = *FindInScene<LightObjectPhysics>();
        stick.DestroyWeapon();
        // The repeated call must not lower the counter again. The first pass leaves one stick and
        // brings no replacement; the second removes the last, and a new pair appears.
        stick.DestroyWeapon();
        Advance(3s);
        EXPECT_EQ(InPlay(), expected);
    }
}

}  // namespace

}  // namespace dustup
