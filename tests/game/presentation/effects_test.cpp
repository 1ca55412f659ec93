/*
 * Tests effects by what they leave behind: particles that play or stop, a blast volume, stored
 * coins, haptic pulses and outline widths. Most tests run in a started round and trigger an effect
 * directly on its manager or component, then let a measured time pass. The outline tests build
 * small object trees instead, because there the result depends on where a piece hangs and what
 * it's called.
 */
#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/platform/services/haptics.h"
#include "game/economy/room/ui_room.h"
#include "game/menus/hub/rating_panel.h"
#include "game/presentation/effects/burn_vfx_setup.h"
#include "game/presentation/effects/outline_remover.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/effects/vibration.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"
#include "support/round_test.h"

namespace dustup {
namespace {

using Feedback = Round;

TEST_F(Feedback, StarsCircleAKnockedOutFightersHeadUntilItIsUp) {
    Start();
    // Found before the hit, so the effect hangs on the head from the start and the later checks
    // look at the same one.
    const ParticleEffect& stars = *player().GetHeadTransform().GetInChildren<ParticleEffect>();
    EXPECT_FALSE(stars.IsPlaying());

    player().GetHit(kZero, 1000, true, false);
    Advance(1s);
    EXPECT_TRUE(stars.IsEmitting());
    EXPECT_TRUE(Near(stars.Position(), player().GetHeadTransform().Position(), 0.3f));

    ASSERT_TRUE(AdvanceUntil([] { return player().IsStanding(); }));
    // The stars get half a second to end after the fighter stands up, and needn't vanish in the
    // same frame.
    Advance(0.5s);
    EXPECT_FALSE(stars.IsPlaying());
}

TEST_F(Feedback, FlamesRiseFromTheBodyOnlyOnceItIsLit) {
    Start();
    BurnVfxSetup& burn = *bot(0).Owner().GetInChildren<BurnVfxSetup>();
    const ParticleEffect& flames = burn.Require<ParticleEffect>();
    EXPECT_FALSE(flames.IsPlaying());

    burn.PlayFireBurningVfx();
    Advance(0.3s);
    // The box around the particles shows that they spread over the height of a body rather than
    // leave from one point. Height is left out of the distance, which checks just that they burn
    // at this fighter.
    Bounds spread;
    for (const Particle& flame : flames.Particles()) spread.Include(flame.position);
    EXPECT_GT(spread.Size().y, 1.5f);
    EXPECT_LT(Distance(Flat(spread.Center()), Flat(bot(0).Position())), 1.5f);
}

TEST_F(Feedback, ASecondBlastTakesTheVolumeAndEndsWithTheFirst) {
    Start();
    GameObject& volume = ActiveScene().Create("Blast");
    VfxManager::Instance().bombTrigger = volume;
    VfxManager::Instance().PlayBombExplosion({1, 0, 0});
    Advance(0.15s);
    // The first blast is 0.15 seconds old here. The volume moves to the second one, but its time
    // isn't extended: 0.1 seconds later, 0.25 after the first, it must be off.
    VfxManager::Instance().ActivateBombTrigger({7, 0, 0});
    EXPECT_TRUE(volume.IsActive());
    EXPECT_TRUE(Near(volume.Position(), {7, 0, 0}));
    Advance(0.1s);
    EXPECT_FALSE(volume.IsActive());
}

TEST_F(Feedback, SmashedFurniturePaysItsWholeCoinsEvenIfThePlayerLeavesAtOnce) {
    // Adds the header that coins fly to, since UIRoom and the coin effect are what the test reads
    // and triggers. A single button stands for both ways out, as neither is pressed.
    Start({.furnish = [](Scene& scene) {
        GameObject& canvas = kit::AddCanvas(scene, "Header");
        UIRoom& header = canvas.Add<UIRoom>();
        header.currentCoins = ShowBalance(kit::AddCounter(canvas, "coin", Place::Sized(290, 84)),
                                          BalanceCounter::Currency::Coins, BalanceCounter::Pace::Count);
        header.currentGoins = ShowBalance(kit::AddCounter(canvas, "goin", Place::Sized(290, 84)),
                                          BalanceCounter::Currency::Goin);
        header.BackButton = header.LoadMagazineButton = canvas.CreateChild("Way out").Add<Button>();
        canvas.Add<GlobalCoinVfx>().coins = {AddFlyInIcons(canvas, "coin"),
                                             IconOfCounter(*header.currentCoins)};
    }});
    VfxManager::Instance().coinVfx = FindInScene<GlobalCoinVfx>();
    // The fraction is dropped: 12.7 pays 12 coins.
    VfxManager::Instance().PlayRoomSystemDestructionVfx(kZero, 12.7f);
    Advance(3s);
    EXPECT_EQ(UIRoom::Instance().currentCoins->Require<Text>().String(), "12");

    VfxManager::Instance().PlayDummyTargetVfx(kZero, 5);
    // Loading at once leaves these 5 coins no time to land. They must be stored all the same,
    // which makes 12 + 5 = 17.
    Load([](Scene&) {});
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 17);
}

TEST_F(Feedback, WarningsAreFiveSecondsApartAndNothingIsFeltWhenSwitchedOff) {
    Start();
    int felt = 0;
    Vibration& vibration = Vibration::Instance();
    Haptics::Get().Played.Subscribe(&vibration, [&](Haptic) { ++felt; });
    // The warnings come at 0, 3 and 5.1 seconds. The second is too early and is dropped. The third
    // is felt, though just 2.1 seconds after the dropped one, because the wait counts from the
    // last warning that was felt.
    for (const auto wait : {3.0s, 2.1s, 0.0s}) {
        vibration.WarningVibrate();
        Advance(wait);
    }
    EXPECT_EQ(felt, 2);

    // Passing false is what switches vibration off, so the count has to stay at 2.
    vibration.RestrictVibration(false);
    vibration.HeavyVibrate();
    vibration.HandheldVibrate();
    EXPECT_EQ(felt, 2);
}

TEST_F(Feedback, HatPiecesGetAWholeOutlineButFinePiecesAndBeardsDoNot) {
    // The hat hangs beside "Character", not below it, so the call further down has to look beyond
    // the object it's given.
    GameObject& top = ActiveScene().Create("Fighter");
    GameObject& hat = top.CreateChild("top hat");
    const auto addPiece = [&](std::string_view name) {
        MeshRenderer& piece = hat.CreateChild(std::string(name)).Add<MeshRenderer>();
        // Pieces start at width 2, so any change shows: the brim goes up to 6, the feelers go down
        // to 0.3, and the beard keeps its 2.
        piece.block.SetFloat("_OtlWidth", 2);
        return &piece.block;
    };
    const std::pair<const PropertyBlock*, float> expected[] = {
        {addPiece("brim"), 6}, {addPiece("long beard"), 2}, {addPiece(OutlineRemover::kFeelers), 0.3f}};

    OutlineRemover::ReduceOutLineWidth(top.CreateChild("Character"));
    for (const auto& piece : expected) EXPECT_EQ(piece.first->GetFloat("_OtlWidth"), piece.second);
}

TEST_F(Feedback, TheRatingFigureThinsTheHatsOfTheWholeTreeThatItStandsIn) {
    Start();
    GameObject& stand = ActiveScene().Create("Stand");
    GameObject& figure = stand.CreateChild("Figure");
    const auto addPiece = [](GameObject& holder) {
        MeshRenderer& piece = holder.CreateChild("Piece").Add<MeshRenderer>();
        piece.block.SetFloat("_OtlWidth", 2);
        return &piece.block;
    };
    // This piece lies outside the figure but in the same tree. The panel is given the figure
    // alone, so finding 6 here proves that it also searched what surrounds it.
    const PropertyBlock& besideTheFigure = *addPiece(stand.CreateChild("top hat"));
    // A piece under a head rather than a hat, which must keep its width of 2.
    const PropertyBlock& inTheFigure = *addPiece(figure.CreateChild("Head"));

    ActiveScene().Create("Rating").Add<RatingPanel>().character = figure;
    Step(2);
    EXPECT_EQ(besideTheFigure.GetFloat("_OtlWidth"), 6);
    EXPECT_EQ(inTheFigure.GetFloat("_OtlWidth"), 2);
}

}  // namespace
}  // namespace dustup
