/*
 * A button whose picture follows the stored sound switch from its creation on.
 */
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Image;

/// The sound button of the settings.
class SoundSetting : public Component {
public:
    Ref<Image> soundImage;
    SpritePtr soundOnSprite;
    SpritePtr soundOffSprite;

    void SoundButtonClicked();

    void OnCreate() override { SetSoundImage(); }

private:
    void SetSoundImage();

    // A copy of the stored value. `SetSoundImage` overwrites it on creation and on each click.
    bool isSoundOn = true;
};

}  // namespace dustup
