/*
 * Gives the piece an audio source before the sound manager is handed the piece.
 */
#include "game/levels/sounding_piece.h"

#include "game/presentation/sound/sound_manager.h"

namespace dustup {

void SoundingPiece::SubscribeToSoundManager() {
    if (!source) source = Owner().Add<AudioSource>();
    SoundManager::instance->AcceptSubscribtion(*this);
}

}  // namespace dustup
