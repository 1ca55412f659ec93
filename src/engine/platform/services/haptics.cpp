/*
 * Turns each kind of feedback into a single motor pulse, then tells the listeners which kind it
 * was.
 */
#include "engine/platform/services/haptics.h"

#include "engine/platform/device.h"

namespace dustup {
namespace {

// Strengths below run from 0.2 to 1, and lengths from 15 to 400 milliseconds.
struct Pulse {
    float strength = 0;
    float seconds = 0;
};

/// A plain motor stands in for every kind of feedback.
Pulse PulseOf(Haptic haptic) {
    switch (haptic) {
        case Haptic::Selection: return {.strength = 0.2f, .seconds = 0.015f};
        case Haptic::LightImpact: return {.strength = 0.3f, .seconds = 0.02f};
        case Haptic::MediumImpact: return {.strength = 0.6f, .seconds = 0.04f};
        case Haptic::HeavyImpact: return {.strength = 1, .seconds = 0.08f};
        case Haptic::Warning: return {.strength = 0.8f, .seconds = 0.2f};
        case Haptic::PlainVibration: return {.strength = 0.7f, .seconds = 0.4f};
    }
    return {};
}

}  // namespace

void Haptics::Play(Haptic haptic) {
    // Switched off, it raises no event either.
    if (!enabled) return;
    const Pulse pulse = PulseOf(haptic);
    // Without a device there is no rumble, but `Played` is still raised, so listeners work on a
    // machine with no motor.
    if (device) device->Rumble(pulse.strength, pulse.seconds);
    Played.Raise(haptic);
}

}  // namespace dustup
