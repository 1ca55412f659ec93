/*
 * Drives an Animator with small hand-made controllers and reads back what its clips write. The
 * fixture routes value channel 0 into a float, bone 0 into the actor itself and the "Cue" event
 * into a counter. Animate() has to run first in a test, since it creates the actor and makes those
 * bindings. The last test leaves the Animator aside and checks the bone arithmetic of Skeleton.
 */
#include "engine/animation/animator.h"

#include "engine/animation/skeleton.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

using When = AnimationCondition;

// A single key gives a constant, so the value read back tells which state is showing, or how two
// are mixed.
AnimationClip Holding(float value) { return AnimationClip().Value(0, {{0, value}}); }

class Animating : public EngineTest {
protected:
    void Animate(std::vector<AnimationLayer> layers) {
        Load([&](Scene& scene) {
            animator = scene.Create("Actor", {0, 5, 0}).Add<Animator>();
            animator->SetController(MakeAnimatorController(layers));
            animator->BindBone(0, animator->Owner());
            animator->BindValue(0, [this](float shown) { value = shown; });
            animator->On("Cue", animator, [this] { ++cues; });
        });
    }

    Ref<Animator> animator;
    // Starts outside the range of the clips' values, so a binding that was not called shows up.
    float value = -1;
    int cues = 0;
};

TEST_F(Animating, AClipInRealTimePlaysWhileFrozenAndRaisesItsEndOnce) {
    const auto close =
        AnimationClip::Once(0.5f).Value(0, {{0, 1}, {0.5f, 0, Ease::Linear}}).EventAt(0.5f, "Cue");
    Animate({{.states = {{"Open", Holding(2)}, {"Close", close}}}});
    Time::SetScale(0);
    animator->Play("Close");
    Advance(1s);
    EXPECT_EQ(value, 1);

    animator->timebase = Timebase::Real;
    // The line from 1 to 0 takes 0.5 s, so half that time in real seconds gives 0.5 although game
    // time stands still.
    Advance(0.25s);
    EXPECT_NEAR(value, 0.5f, 0.01f);
    EXPECT_EQ(cues, 0);
    Advance(2s);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(cues, 1);
}

TEST_F(Animating, ALoopMovesItsObjectFromRestAndMissesNoEventInALongStep) {
    const auto hop =
        AnimationClip::Loop(1).Move(0, {{0, kZero}, {0.5f, kUp}, {1, kZero}}).EventAt(0.25f, "Cue");
    Animate({{.states = {{"Hop", hop}}}});
    animator->manual = true;
    animator->Play("Hop");
    // One step of 2.5 s passes 0.25, 1.25 and 2.25, hence three cues. It ends at phase 0.5, where
    // the offset is kUp, so the actor stands at its rest height of 5 plus 1.
    animator->Advance(2.5f);

    EXPECT_TRUE(Near(animator->Position(), {0, 6, 0}));
    EXPECT_EQ(cues, 3);
}

TEST_F(Animating, ATriggerWaitsForItsStateAndIsUsedUp) {
    Animate({{.states = {{"Idle", Holding(0)}, {"Walk", Holding(1)}, {"Strike", AnimationClip::Once(0.5f)}},
              .transitions = {{"Idle", "Walk", When::Above("Speed", 1), 0.2f},
                              {"Walk", "Strike", When::Triggered("Strike")},
                              {"Strike", "Walk"}}}});
    animator->SetTrigger("Strike");
    Advance(1s);
    EXPECT_TRUE(animator->IsPlaying("Idle"));

    animator->SetFloat("Speed", 2);
    // The trigger set during Idle is still pending, so Walk hands over to Strike at once. It must
    // be spent there, or the later return to Walk would strike again.
    Advance(0.2s);
    EXPECT_TRUE(animator->IsPlaying("Strike"));
    Advance(0.5s);
    EXPECT_TRUE(animator->IsPlaying("Walk"));

    animator->Play("Dance");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Animating, AnInterruptedCrossFadeDoesNotJump) {
    Animate({{.states = {{"Low", Holding(0)}, {"High", Holding(10)}}}});
    animator->CrossFade("High", 1);
    Advance(0.5s);
    EXPECT_NEAR(value, 5, 0.1f);

    // The first fade is halfway, at 5. The second has to start from that mixture, because starting
    // from High alone would show about 10.
    animator->CrossFade("Low", 1);
    Step();
    EXPECT_NEAR(value, 5, 0.1f);
}

TEST_F(Animating, ALayerBlendsOverThoseBelowAndStartsAfreshEachTime) {
    const auto rise = AnimationClip::Once(1).Value(0, {{0, 10}, {1, 20, Ease::Linear}});
    Animate({{.states = {{"Base", Holding(2)}}}, {.states = {{"Rise", rise}}, .weight = 0}});
    animator->SetLayerWeight(1, 0.5f);
    Advance(2s);
    // Rise has ended and holds 20, so half weight over the base of 2 gives 2 + 18 * 0.5 = 11.
    EXPECT_NEAR(value, 11, 1e-3f);

    animator->SetLayerWeight(1, 0);
    Step();
    EXPECT_EQ(value, 2);
    animator->SetLayerWeight(1, 1);
    Step();
    // Near 10 means the clip began again when the weight left zero; carried on, it would still
    // hold 20.
    EXPECT_NEAR(value, 10, 0.2f);
}

TEST(SkeletonTest, APlacementGivesItsPoseBack) {
    const Skeleton arm{{{Skeleton::kNoParent, kZero, kRight}, {0, {2, 0, 0}, {3, 0, 0}}}};
    Pose pose;
    pose.bones[0] = {kUp, AngleAxis(90, kForward)};
    pose.bones[1].rotation = AngleAxis(90, kForward);

    const Skeleton::Placement placed = arm.Place(pose);
    // The first bone turns {2, 0, 0} into {0, 2, 0} and kUp lifts it to {0, 3, 0}. The two turns
    // together make 180 degrees, so the remaining {1, 0, 0} becomes {-1, 0, 0}.
    EXPECT_TRUE(Near(placed[1].position, {-1, 3, 0}));
    EXPECT_TRUE(Near(arm.Place(arm.PoseOf(placed))[1].position, placed[1].position));
}

}  // namespace
}  // namespace dustup
