#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Animator;
class Image;

/// The vibration button of the settings, and the drop-down that holds it.
class VibrationSetting : public Component {
public:
    Ref<Image> vibrationImage;
    SpritePtr vibrationOnSprite;
    SpritePtr vibrationOffSprite;
    Ref<Animator> settingAnim;  ///< Has the states "DropDown" and "DropUp".

    void VibrationButtonClicked();
    void SettingButtonClicked();
    /// Folds the drop-down up, if it is down.
    void CloseDropDown();

    void OnCreate() override { SetVibrationImage(); }

private:
    void SetVibrationImage();

    bool isVibrationOn = true;
    bool isDropDown = false;
};

}  // namespace dustup
