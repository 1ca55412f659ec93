/*
 * Compares the ids of the templates loaded from WEAPONS_DIR with those the weapon code lists, then
 * plays each weapon through a short round. The weapon is dropped, left to settle, walked to and
 * carried to a pacified bot until it scores a hit. Each step needs the one before it.
 */
#include "content/weapons/weapons.h"

#include "engine/physics/rigid_body.h"
#include "game/economy/catalogue/item_template.h"
#include "game/fighters/combat/light_object_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

using Weapons = Round;

TEST_F(Weapons, TheCatalogueAndTheModelsAgree) {
    BootWithEmptyMaps();
    std::vector<int> listed;
    for (const ItemTemplatePtr& item : LoadItemTemplates(WEAPONS_DIR)) listed.push_back(item->UNIQUE_ID);
    // Whole vectors are compared, so order and duplicates count as well as membership.
    EXPECT_EQ(WeaponIds(), listed);
    EXPECT_FALSE(WeaponPrefab(999));
}

using WeaponsSoak = Round;

TEST_F(WeaponsSoak, EachComesToRestAndCanBePickedUpAndStruckWith) {
    for (const int id : WeaponIds()) {
        SCOPED_TRACE(id);
        Start({.botPlaces = {{0, 0, 18}}, .floorSize = 50});
        Pacify(bot(0));
        auto& weapon = ActiveScene().Spawn(WeaponPrefab(id), {{0, 6, 6}}).Require<LightObjectPhysics>();
        Advance(4s);
        EXPECT_LT(Length(weapon.Require<RigidBody>().velocity), 0.3f);

        const auto walkTo = [&](Vec3 place) { Steer(Normalized(Flat(place - player().Position()))); };
        // The comma operator steers afresh on each poll, then yields the condition.
        ASSERT_TRUE(AdvanceUntil([&] { return walkTo(weapon.Position()), weapon.CanHit(); }, 4s));
        EXPECT_TRUE(AdvanceUntil([&] { return walkTo(bot(0).Position()), weapon.hitsCounter > 0; }, 6s));
    }
}

}  // namespace
}  // namespace dustup
