/*
 * A click flips the stored switch, rereads it for the picture, then passes it to the mixer.
 */
#include "game/presentation/sound/sound_setting.h"

#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {

void SoundSetting::SoundButtonClicked() {
    Prefs::Get().SetInt(SoundManager::SOUND, isSoundOn ? 0 : 1);
    // This also refreshes `isSoundOn`, so it must run before the next line, which would otherwise
    // apply the old state.
    SetSoundImage();
    SoundManager::instance->RestrictSounds(isSoundOn);
}

void SoundSetting::SetSoundImage() {
    isSoundOn = Prefs::Get().GetInt(SoundManager::SOUND, 1) == 1;
    soundImage->sprite = isSoundOn ? soundOnSprite : soundOffSprite;
}

}  // namespace dustup
