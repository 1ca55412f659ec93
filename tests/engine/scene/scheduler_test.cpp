/*
 * Checks routines, delayed calls and tweens by counting what they have done after a known number
 * of frames. All of them are started through one Counter component, whose life and state decide
 * whether they go on. At 60 frames a second the waits come out at exact frames, so several tests
 * check the frame before a deadline as well as the deadline itself.
 */
#include "support/engine_test.h"

namespace dustup {
namespace {

class Counter : public Component {
public:
    int count = 0;

    void Add() { ++count; }

    Routine AddAfter(Wait wait) {
        co_await wait;
        Add();
    }
    Routine AddTwiceInTurn() {
        // The second wait begins only when the first has ended, so the additions fall at 1 s and 2
        // s and not together.
        co_await AddAfter(Seconds(1));
        co_await AddAfter(Seconds(1));
    }
    Routine StopItself() {
        // Stopping takes effect at the next wait, so the Add below still runs and the one after
        // the wait does not.
        StopAllRoutines();
        Add();
        co_await AddAfter(NextFrame());
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("oops");
    }
    Routine AwaitFailure() {
        // The exception comes out of this wait and ends the routine before its Add.
        co_await Fail();
        Add();
    }
};

class Later : public EngineTest {
protected:
    // The base class is constructed first, so there is already a scene to add this to.
    Counter& counter = ActiveScene().Add<Counter>();
};

TEST_F(Later, WaitsRunInGameTimeOrInRealTime) {
    Time::SetScale(0);
    counter.StartRoutine(counter.AddAfter(RealSeconds(1)));
    counter.StartRoutine(counter.AddAfter(Seconds(1)));
    counter.StartRoutine(counter.AddAfter(Seconds(0)));
    // Even a wait of zero seconds does not finish within the call that starts it.
    EXPECT_EQ(counter.count, 0);
    Step(59);
    EXPECT_EQ(counter.count, 1);
    Step();
    EXPECT_EQ(counter.count, 2);

    Time::SetScale(0.5f);
    // At half speed a game second takes 120 frames, and after 119 the wait still lacks half a
    // frame's time.
    Step(119);
    EXPECT_EQ(counter.count, 2);
    Step();
    EXPECT_EQ(counter.count, 3);
}

TEST_F(Later, ARoutineWaitsForAnotherAndEndsWhenThatThrows) {
    counter.StartRoutine(counter.AddTwiceInTurn());
    counter.StartRoutine(counter.AwaitFailure());
    Advance(1.5s);
    EXPECT_EQ(counter.count, 1);
    Advance(1s);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Later, ARoutineThatStopsItselfRunsToItsNextWait) {
    counter.StartRoutine(counter.StopItself());
    Step(3);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(Later, DeactivatingEndsRoutinesButNotCallsAndDisablingEndsNeither) {
    counter.StartRoutine(counter.AddAfter(Seconds(1)));
    counter.SetEnabled(false);
    Advance(1s);
    EXPECT_EQ(counter.count, 1);

    counter.StartRoutine(counter.AddAfter(Seconds(1)));
    counter.CallAfter(1, &Counter::Add);
    counter.Owner().SetActive(false);
    // An inactive owner cannot start a routine, and the handle that comes back is empty.
    EXPECT_FALSE(counter.StartRoutine(counter.AddAfter(NextFrame())));
    counter.Owner().SetActive(true);
    Advance(2s);
    // The call made its addition and the stopped routine did not. One deactivation is enough, as
    // waking up does not bring the routine back.
    EXPECT_EQ(counter.count, 2);
}

TEST_F(Later, EverythingPendingDiesWithItsOwner) {
    GameObject& target = ActiveScene().Create("target");
    const Ref<RunningRoutine> routine = counter.StartRoutine(counter.AddTwiceInTurn());
    counter.CallRepeatedly(0.5f, 0.5f, &Counter::Add);
    // The tween moves another object, but it belongs to the counter and must end with it.
    counter.StartTween(target, 1).MoveTo(kUp).OnComplete([] { ADD_FAILURE(); });
    counter.Destroy();
    Advance(3s);

    EXPECT_FALSE(routine);
    EXPECT_LT(target.Position().y, 0.1f);
}

TEST_F(Later, ARepeatingCallDoesNotDrift) {
    counter.CallRepeatedly(1, 0.11f, &Counter::Add);
    Advance(12.05s);
    // Calls fall at 1 + 0.11k seconds, and k = 0 to 100 fits up to 12 s, which makes 101. An
    // interval is 6.6 frames, and rounding each up to 7 would leave only 95.
    EXPECT_EQ(counter.count, 101);
}

TEST_F(Later, ATweenStartsFromWhereItsDelayFindsItAndCanChain) {
    GameObject& object = counter.Owner();
    counter.StartTween(1).MoveTo({4, 0, 0}).After(1).OnComplete(
        [&] { counter.StartTween(1).LocalMoveYTo(10).With(Ease::Punch); });
    Advance(0.5s);
    // Moved during the delay, so the tween must start from x = 2. Halfway to 4, at 1.5 s, it is
    // then at 3.
    object.SetPosition({2, 0, 0});
    Advance(1s);
    EXPECT_TRUE(Near(object.Position(), {3, 0, 0}));

    Advance(0.55s);
    // The chained tween began at 2 s and has run for about 0.05 s. A punch ends where it began, so
    // y is back at 0 below.
    EXPECT_GT(object.Position().y, 5);
    Advance(1s);
    EXPECT_TRUE(Near(object.Position(), {4, 0, 0}));
}

}  // namespace

}  // namespace dustup
