/*
 * Passes the game's haptic requests to the platform, under a switch read from the stored
 * preferences on creation. RestrictVibration sets both the platform's switch and `vibrationState`.
 * The impact and warning calls rely on the first, and HandheldVibrate also tests the second.
 */
#include "game/presentation/effects/vibration.h"

#include "engine/platform/prefs.h"
#include "engine/platform/services/haptics.h"

namespace dustup {
namespace {

constexpr float kWarningInterval = 5;

}  // namespace

void Vibration::OnCreate() {
    Singleton::OnCreate();
    RestrictVibration(Prefs::Get().GetInt(VIBRATION, 1) == 1);
}

void Vibration::RestrictVibration(bool active) {
    vibrationState = active ? 1 : 0;
    Haptics::Get().enabled = active;
}

void Vibration::LightVibrate() { Haptics::Get().Play(Haptic::LightImpact); }

void Vibration::MediumVibrate() { Haptics::Get().Play(Haptic::MediumImpact); }

void Vibration::HeavyVibrate() { Haptics::Get().Play(Haptic::HeavyImpact); }

void Vibration::WarningVibrate() {
    // The timer is exactly 0 at rest, and anything else means that the last warning is still
    // counting down.
    if (warningVibrationTimer != 0) return;
    StartRoutine(CountDownWarning());
    Haptics::Get().Play(Haptic::Warning);
}

void Vibration::HandheldVibrate() {
    if (vibrationState == 1) Haptics::Get().Play(Haptic::PlainVibration);
}

Routine Vibration::CountDownWarning() {
    warningVibrationTimer = kWarningInterval;
    while (warningVibrationTimer > 0) {
        co_await NextFrame();
        warningVibrationTimer -= Time::Delta();
    }
    // The final step usually goes past zero, say from 0.010 to -0.006, and without this reset the
    // test in WarningVibrate would block every later warning.
    warningVibrationTimer = 0;
}

}  // namespace dustup
