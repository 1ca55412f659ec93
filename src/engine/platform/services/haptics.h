#pragma once

#include "engine/base/event.h"
#include "engine/base/subsystem.h"

namespace dustup {

class Device;

enum class Haptic { Selection, LightImpact, MediumImpact, HeavyImpact, Warning, PlainVibration };

/// Feedback that the player feels, through the device's rumble motor where it has one.
class Haptics : public Subsystem<Haptics> {
public:
    explicit Haptics(Device* device) : device(device) {}

    bool enabled = true;
    /// Raised for every haptic that is played while `enabled`.
    Event<Haptic> Played;

    void Play(Haptic haptic);

private:
    Device* device;
};

}  // namespace dustup
