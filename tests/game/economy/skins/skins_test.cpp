/*
 * Dresses fighters in rounds, menus and claim pop-ups and reads the result back from their
 * renderers. Wearing saves a skin id and yields a setup; Prepare or Start turns it into a scene,
 * and Wears then compares a fighter's material and headpiece with the skin's art. The saved id is
 * shared state, so it has to be written before the scene is built. Later tests cover bad ids and
 * absent parts, and what hangs on a costume: outlines, a swinging hat and a face that changes with
 * the fight.
 */
#include <set>

#include "content/skins/skin_appliers.h"
#include "content/skins/skin_art.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/skins/body_pieces.h"
#include "game/economy/skins/kind_appliers.h"
#include "game/economy/skins/skin_picker.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/fantacy_hat_joint.h"
#include "game/presentation/fighter_face.h"
#include "support/round_test.h"

namespace dustup {
namespace {

constexpr int kFirefighter = 24;
constexpr int kMoth = 202;
constexpr int kWizard = 210;
constexpr int kDumpling = 213;

class Skins : public Round {
protected:
    // The id is saved at the call itself, whereas furnish runs later, when the scene is built; it
    // therefore holds its own copy of inMenu.
    RoundSetup Wearing(int skinId, int bots = 1, bool inMenu = false) {
        prefs().SetInt("CurrentSkinUniqueId", skinId);
        return {.bots = bots, .furnish = [inMenu](Scene& scene) { AddSkinAppliers(scene).InMenu = inMenu; }};
    }

    static MaterialPtr SkinOf(const GameObject& root) { return BodyPieces::Of(root).body.material; }

    /// In that skin's colours, with its headpiece and no other.
    static testing::AssertionResult Wears(const GameObject& root, int skinId) {
        const SkinArt& art = SkinArt::Of(skinId);
        if (SkinOf(root) != art.material) return testing::AssertionFailure() << "another material";

        std::vector<MeshPtr> headpieces;
        BodyPieces::Of(root).head.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& piece) {
            // A headpiece is known by its object's name or by carrying an EyesFinder; other
            // renderers under the head are passed over.
            if (piece.Owner().name == "Headpiece" || piece.Get<EyesFinder>())
                headpieces.push_back(piece.mesh);
        });
        for (const SkinArt* cut : {&art, &SkinArt::CloseUpOf(skinId)}) {
            // The whole list is compared with a list of one, so a bare head and a second headpiece
            // left over from an earlier skin both fail. Either cut of the art will do.
            if (headpieces == std::vector{cut->HeadpieceMesh()}) return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << headpieces.size() << " headpieces";
    }
};

TEST_F(Skins, BotsWearOtherSkinsOfThePlayersKindAndTheReviveCopyWearsThePlayers) {
    const std::pair<Item, int> outfits[] = {{Item::solidSkin, 6},    {Item::giantSkin, 12},
                                            {Item::peopleSkin, 22},  {Item::peopleSkin, kFirefighter},
                                            {Item::footballist, 53}, {Item::exoticPeople, kWizard},
                                            {Item::halloween, 409}};
    for (const auto& [kind, id] : outfits) {
        SCOPED_TRACE(id);
        Start(Wearing(id, 5));
        EXPECT_TRUE(Wears(player().FighterRoot(), id));

        // Kept from before the fall, because player() gives another brain after the revival and
        // the two are compared.
        const Brain* first = &player();
        player().FallOff();
        ASSERT_TRUE(AdvanceUntil(OfferIsOpen));
        GameEvents::Instance().CanPlayerRevive(true);
        Step();
        ASSERT_NE(&player(), first);
        EXPECT_TRUE(Wears(player().FighterRoot(), id));
        EXPECT_EQ(player().Female, first->Female);

        // Starts with the player's own id, so a bot in the same skin adds nothing. Five bots in
        // five other skins make 1 + 5 = 6; a repeated skin leaves the set smaller.
        std::set<int> worn{id};
        for (int other = FirstIdOf(kind); other < FirstIdOf(kind) + SkinArt::CountOf(kind); ++other) {
            for (int i = 0; i < 5; ++i) {
                if (Wears(bot(i).FighterRoot(), other)) worn.insert(other);
            }
        }
        EXPECT_EQ(worn.size(), 6u);
    }
}

TEST_F(Skins, AWornMeshIsFreedWithTheLastFighterThatWoreIt) {
    Start(Wearing(12, 3));
    // Weak pointers, since owning ones would themselves keep the meshes alive and the last check
    // would fail.
    std::vector<std::weak_ptr<const Mesh>> worn;
    for (const Brain* fighter : {static_cast<Brain*>(&player()), static_cast<Brain*>(&bot(0)),
                                 static_cast<Brain*>(&bot(1)), static_cast<Brain*>(&bot(2))}) {
        const BodyPieces pieces = BodyPieces::Of(fighter->FighterRoot());
        worn.emplace_back(pieces.body.mesh);
        pieces.head.ForEachInChildren<MeshRenderer>(
            [&](const MeshRenderer& piece) { worn.emplace_back(piece.mesh); });
    }

    Load([](Scene&) {}, "Elsewhere");
    Step();

    for (const std::weak_ptr<const Mesh>& mesh : worn) EXPECT_TRUE(mesh.expired());
}

TEST_F(Skins, APoolLeavesOutFemaleGoldenAndOwnSkinsAndIsFilledAgainWhenEmpty) {
    const std::pair<int, std::set<std::string>> cases[] = {{22, {"Chef", "Firefighter", "Pilot", "Mechanic"}},
                                                           {200, {"Captain Kettle", "Golden Champ"}},
                                                           {404, {"Pumpkin Head", "Witch"}}};
    for (const auto& [id, barred] : cases) {
        Prepare(Wearing(id));
        SkinPicker& picker = SkinPicker::Instance();
        std::set<std::string> seen;
        picker.BotDressed.Subscribe(&picker,
                                    [&](Item, const std::string& name, Brain&) { seen.insert(name); });
        const BodyPieces pieces = BodyPieces::Of(bot(0).FighterRoot());
        for (int i = 0; i < 40; ++i)
            picker.ApplyRandomSkin(pieces.body, pieces.head, pieces.beltFront.Owner(), bot(0));

        // The draws all went to one bot, with the names gathered as the picker reported them. For
        // the sum to match the size of the kind, every name that is not barred must have come up
        // within the forty draws.
        EXPECT_EQ(Count(seen) + Count(barred), SkinArt::CountOf(picker.playerSkinType));
        for (const std::string& name : barred) EXPECT_FALSE(seen.contains(name)) << name;
    }
}

TEST_F(Skins, EverythingFollowsTheFemaleBodyFromTheFirstFrame) {
    Prepare(Wearing(kFirefighter));
    // The first pass looks before the test has stepped a frame, the second five frames later, so
    // neither a late switch to the female body nor a relapse goes unnoticed.
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced);
        ASSERT_TRUE(player().Female);
        EXPECT_EQ(FindAllInScene<PlayerBrain>().size(), 1u);
        EXPECT_EQ(FollowCamera::Instance().target, &player().Owner());
        EXPECT_TRUE(Contains(BrainFinder::Instance().AvailableBrains, &player()));
        EXPECT_EQ(BrainFinder::Instance().AvailableBrains.size(), 2u);
        ASSERT_EQ(FindAllInScene<AudioListener>().size(), 1u);
        EXPECT_TRUE(player().Get<AudioListener>());
        Step(5);
    }
}

TEST_F(Skins, AMenuTakesOneSkinOffBeforeItPutsTheNextOn) {
    Prepare(Wearing(10, 0, true));
    const std::pair<Item, int> clicks[] = {{Item::giantSkin, 11},         {Item::peopleSkin, kFirefighter},
                                           {Item::exoticPeople, kWizard}, {Item::exoticPeople, 203},
                                           {Item::footballist, 50},       {Item::halloween, 409},
                                           {Item::giantSkin, 11},         {Item::solidSkin, 5}};
    for (const auto& [kind, id] : clicks) {
        Brain& shown =
            SkinApplier::Instance().GetPlayerBrain(SkinArt::Of(id).costume.build == BodyBuild::Female);
        // The applier counts within a kind, so the id is turned into an offset from the kind's
        // first id.
        ApplySkinOfKind(kind, id - FirstIdOf(kind), shown, true);
        Step();
        EXPECT_EQ(FindAllInScene<PlayerBrain>().size(), 1u);
        EXPECT_TRUE(Wears(shown.FighterRoot(), id)) << id;
        // A hat joint must be there exactly when the costume has a floppy part; one left over from
        // an earlier click would show up at the next skin without it.
        EXPECT_EQ(FindAllInScene<FantacyHatJoint>().empty(), SkinArt::Of(id).costume.floppy.IsEmpty()) << id;
    }
    // The last click was a solid skin, and with it the male body has to be back in the starter's
    // buckle, whatever the skins before it brought.
    EXPECT_EQ(BodyPieces::Of(*SkinApplier::Instance().CurrentMaleBody).beltFront.mesh,
              SkinArt::Of(kStarterSkin).BuckleMesh());
}

TEST_F(Skins, AClaimPopUpPreviewsOneSkinAtATimeAndShowsAWeaponOnTheSavedSkinsBody) {
    RoundSetup setup = Wearing(kFirefighter, 0);
    setup.furnish = [](Scene& scene) {
        SkinApplier& applier = AddSkinAppliers(scene);
        applier.InMenu = applier.OnClaim = true;
    };
    Prepare(setup);
    SkinApplier& applier = SkinApplier::Instance();
    const GameObject& male = applier.GetClaimCharacter(false);
    EXPECT_TRUE(male.IsActive());
    EXPECT_TRUE(Wears(male, kStarterSkin));

    applier.PreviewGiantAndPeopleSkin(51);
    EXPECT_TRUE(Wears(male, 51));
    applier.PreviewExoticSkin(kWizard);
    applier.PreviewGiantAndPeopleSkin(404);
    // The request for 404 came after the wizard, yet the male body is still expected in the
    // wizard's skin.
    EXPECT_TRUE(Wears(male, kWizard));
    EXPECT_TRUE(applier.GetClaimCharacter(true).GetInChildren<Brain>()->Female);
}

TEST_F(Skins, AClaimedWeaponWaitsForTheRoundToBegin) {
    constexpr int kClaimed = 1007;
    Prepare(Wearing(kFirefighter));
    GameData::instance->ClaimedWeapon = true;
    GameData::instance->ClaimedWeaponId = kClaimed;

    // A second scene is built with the claim pending: it must neither use up the claim nor bring
    // in the weapon before the round starts.
    Prepare(Wearing(kFirefighter));
    EXPECT_TRUE(GameData::instance->ClaimedWeapon);
    EXPECT_FALSE(FindInScene<LightObjectPhysics>());

    Start(Wearing(kFirefighter));
    Advance(1s);
    EXPECT_FALSE(GameData::instance->ClaimedWeapon);
    const LightObjectPhysics* weapon = FindInScene<LightObjectPhysics>();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->id, kClaimed);
    EXPECT_TRUE(player().Grabbing());
}

TEST_F(Skins, AnUnknownIdAMissingBoneOrAMissingBodyIsLoggedAndTheRoundGoesOn) {
    Start(Wearing(kStarterSkin));
    GiantSkinApplier::Instance().ApplyGiantSkin(777, player(), false);
    EXPECT_TRUE(Logged("777"));
    EXPECT_TRUE(Wears(player().FighterRoot(), kStarterSkin));

    // The head is looked up by name, so a new name makes it missing. The material must change all
    // the same, with one error logged.
    player().GetHeadTransform().name = "Noggin";
    GiantSkinApplier::Instance().ApplyGiantSkin(10, player(), false);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(SkinOf(player().FighterRoot()), SkinArt::Of(10).material);

    GiantSkinApplier& giants = GiantSkinApplier::Instance();
    const CharactersSkin& row = giants.GiantSkins[giants.uniqueIdToIndexDictionary.at(10)];
    // The row names the model that the skin comes from; without its skinned renderer there is no
    // body to take, and the bot must keep the mesh it has on.
    giants.Owner()
        .FindChild(row.CharacterFBX.name)
        ->GetInChildren<SkinnedMeshRenderer>(GameObject::Search::All)
        ->Destroy();
    Step();
    const SkinnedMeshRenderer& body = BodyPieces::Of(bot(0).FighterRoot()).body;
    const MeshPtr worn = body.mesh;
    giants.ApplyGiant(row, bot(0));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(body.mesh, worn);
    Advance(0.5s);
}

TEST_F(Skins, AHalfBodyTakesTheColoursAndTheHeadgear) {
    for (const int id : {5, kWizard}) {
        Start(Wearing(id));
        GameObject& half = ActiveScene().Spawn(PlayerHalfPrefab(), {.position = {8, 0, 0}, .active = false});
        // Dressed while still inactive and switched on afterwards, so it is already in its skin
        // when it first appears.
        SkinPicker::ApplySkinOnHalfChar(half, player(), BodyPieces::Of(half).head,
                                        player().GetHeadTransform());
        half.SetActive(true);
        Advance(0.5s);
        EXPECT_TRUE(Wears(half, id));
    }
}

TEST_F(Skins, FinePiecesAreWornWithAThinOutline) {
    // The wizard is the counter-check: thinning every piece alike would break his count of 0.
    for (const auto& [id, finePieces] : {std::pair{kMoth, 2}, {kDumpling, 1}, {kWizard, 0}}) {
        Start(Wearing(id, 0));
        Step(2);
        int thinned = 0;
        player().FighterRoot().ForEachInChildren<MeshRenderer>(
            [&](const MeshRenderer& piece) { thinned += piece.block.GetFloat("_OtlWidth") < 1 ? 1 : 0; });
        EXPECT_EQ(thinned, finePieces) << id;
    }
}

TEST_F(Skins, AFloppyHatSwingsInARunStaysOnAndSettles) {
    Start(Wearing(kWizard));
    Pacify(bot(0));
    const GameObject& tip = player().FighterRoot().GetInChildren<FantacyHatJoint>()->Owner();
    const Vec3 rest = tip.LocalPosition();
    // Measured in local space, so the tilt of the running body does not count, just that of the
    // tip against its parent.
    const auto lean = [&] { return AngleBetween(tip.LocalRotation() * kUp, kUp); };

    float widest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // The direction changes every 40 frames: 0 to 39 go left, 40 to 79 right, and 240 frames
        // make six runs.
        Steer(frame / 40 % 2 == 0 ? kLeft : kRight);
        Step();
        widest = std::max(widest, lean());
    }
    LiftFinger();
    Advance(2s);
    EXPECT_GT(widest, 10);
    EXPECT_LT(widest, 60);
    EXPECT_TRUE(Near(tip.LocalPosition(), rest, 0.1f));
}

TEST_F(Skins, AFaceFollowsTheFight) {
    RoundSetup setup = Wearing(22);
    setup.botPlaces = {{0, 0, 2.5f}};
    Start(setup);
    Pacify(bot(0));
    const auto shows = [](const Brain& fighter, Mood mood) {
        return [&fighter, mood] {
            return fighter.GetHeadTransform().GetInChildren<MeshRenderer>()->paintFrame ==
                   static_cast<int>(mood);
        };
    };
    EXPECT_TRUE(AdvanceUntil(shows(player(), Mood::Angry)));
    EXPECT_TRUE(AdvanceUntil(shows(bot(0), Mood::Shocked)));

    Pacify(player());
    bot(0).Puppet->SetState(PuppetState::Unpinned);
    // Each wait begins where the one before ended, so the moods have to come in this order.
    for (const Mood mood : {Mood::Dazed, Mood::Groggy, Mood::Calm, Mood::Blinking})
        EXPECT_TRUE(AdvanceUntil(shows(bot(0), mood))) << static_cast<int>(mood);
}

}  // namespace
}  // namespace dustup
