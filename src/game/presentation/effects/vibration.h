#pragma once

#include <string_view>

#include "game/core/singleton.h"

namespace dustup {

/// What the player feels of the fight, under the stored switch.
class Vibration : public QuarnUtility::Singleton<Vibration> {
public:
    /// The stored switch: 1, or missing, for on.
    static constexpr std::string_view VIBRATION = "VIBRATION";

    void LightVibrate();
    void MediumVibrate();
    void HeavyVibrate();
    /// At most once in five seconds of game time.
    void WarningVibrate();
    void HandheldVibrate();

    /// Switches all haptics on or off, without storing that.
    void RestrictVibration(bool active);

    void OnCreate() override;

private:
    Routine CountDownWarning();

    int vibrationState = 1;
    float warningVibrationTimer = 0;
};

}  // namespace dustup
