/*
 * Forwards a source's calls to the audio system, which holds what is playing; a start needs a clip
 * and a live component, while stopping and asking do not.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace dustup {

void AudioSource::Play() {
    if (clip && IsLive()) AudioSystem::Get().Start(*this, clip, AudioSystem::Playback::Main);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
    if (oneShot && IsLive()) AudioSystem::Get().Start(*this, oneShot, AudioSystem::Playback::OneShot);
}

void AudioSource::Stop() { AudioSystem::Get().Stop(*this); }

bool AudioSource::IsPlaying() const { return AudioSystem::Get().IsPlaying(*this); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace dustup
