#pragma once

#include <cstdint>

#include "engine/base/subsystem.h"

namespace dustup {

/// Game time stands still at time scale 0 and crawls in slow motion. Real time does neither.
enum class Timebase { Game, Real };

/// The frame's clocks, in seconds. Both are sums of frame lengths; neither reads the wall clock.
class Time : public Subsystem<Time> {
public:
    /// The length of a physics step in game time. Slow motion takes fewer steps, never shorter ones.
    static constexpr float kFixedStep = 1.f / 120;
    static constexpr float kLongestFrame = 0.1f;

    /// This frame's length in game time; during a physics step, the step's.
    static float Delta() { return Get().stepping ? kFixedStep : Get().gameDelta; }
    static float RealDelta() { return Get().realDelta; }
    static float Delta(Timebase base) { return base == Timebase::Game ? Delta() : RealDelta(); }

    /// Since the engine started.
    static double Now(Timebase base = Timebase::Game) {
        return base == Timebase::Game ? Get().gameTime : Get().realTime;
    }
    static uint64_t FrameCount() { return Get().frames; }
    static uint64_t StepCount() { return Get().steps; }

    /// A new scale counts from the next frame.
    static float Scale() { return Get().scale; }
    static void SetScale(float scale);

    /// How far game time has got from the last physics step to the next, 0..1.
    static float StepFraction();

    void BeginFrame() { ++frames; }

    /// Moves both clocks on. It comes after the start callbacks, so a scene that wakes frozen never moves.
    void Advance(float realSeconds);

    /// Whether another physics step is due in this frame. Ask until it says no.
    bool TakeFixedStep();

private:
    double gameTime = 0;
    double realTime = 0;
    double unstepped = 0;  ///< Game time that physics has yet to cover.
    uint64_t frames = 0;
    uint64_t steps = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    bool stepping = false;
};

/// A moment to wait for. It never comes in the frame in which it was set.
class Deadline {
public:
    explicit Deadline(float seconds = 0, Timebase base = Timebase::Game)
        : time(Time::Now(base) + seconds), frame(Time::FrameCount()), base(base) {}

    bool HasPassed() const;

    /// Moves it on from when it was due rather than from now, so that a repeating call does not drift.
    void Postpone(float seconds) { time += seconds; }

private:
    double time;
    uint64_t frame;
    Timebase base;
};

}  // namespace dustup
