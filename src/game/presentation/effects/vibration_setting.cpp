/*
 * Handles the settings drop-down and its vibration button. The stored preference is the source of
 * truth: a click writes it, SetVibrationImage reads it back into `isVibrationOn` and the picture,
 * and Vibration is told last.
 */
#include "game/presentation/effects/vibration_setting.h"

#include "engine/animation/animator.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "game/presentation/effects/vibration.h"

namespace dustup {

void VibrationSetting::VibrationButtonClicked() {
    Prefs::Get().SetInt(Vibration::VIBRATION, isVibrationOn ? 0 : 1);
    SetVibrationImage();
    // By now the flag holds the new state: a click while on stores 0, reads back false and
    // switches haptics off.
    Vibration::Instance().RestrictVibration(isVibrationOn);
}

void VibrationSetting::SettingButtonClicked() {
    isDropDown = !isDropDown;
    settingAnim->Play(isDropDown ? "DropDown" : "DropUp");
}

void VibrationSetting::CloseDropDown() {
    // SettingButtonClicked toggles, so without this test closing a closed menu would open it.
    if (isDropDown) SettingButtonClicked();
}

void VibrationSetting::SetVibrationImage() {
    isVibrationOn = Prefs::Get().GetInt(Vibration::VIBRATION, 1) == 1;
    vibrationImage->sprite = isVibrationOn ? vibrationOnSprite : vibrationOffSprite;
}

}  // namespace dustup
