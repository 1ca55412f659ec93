#pragma once

#include "engine/ui/image.h"
#include "game/core/save/save_data.h"
#include "game/presentation/effects/key_vfx.h"

namespace dustup {

/// Fills a slot for each key that the player holds, and pulses the last of them, or the whole box if there
/// are more keys than slots. The slots and the box each carry a `KeyVfx`.
inline void ShowLuckyKeys(const RefList<Image>& slots, const SpritePtr& goldenKey, GameObject& box) {
    const int held = SaveData::Instance().GetKeysCount();
    int number = 0;
    for (Image* slot : slots) {
        if (++number <= held) slot->sprite = goldenKey;
        slot->Require<KeyVfx>().SetEnabled(number == held);
    }
    box.Require<KeyVfx>().SetEnabled(held > number);
}

}  // namespace dustup
