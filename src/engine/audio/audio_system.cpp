/*
 * Books sounds into a fixed set of voices and counts down what is left of each clip. AudioSource
 * starts and stops them, and Update ages them and sends fresh mixes to the device. The bookkeeping
 * runs whether or not a device is open, so each device call is guarded. A voice's index here is
 * also its index in the device.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/detail/audio_device.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace dustup {
namespace {

/// A sound this far to one side is as far over as sounds go.
constexpr float kFullPanDistance = 10;
constexpr float kWidestPan = 0.7f;

VoiceMix MixOf(const AudioSource& source, Vec3 ears) {
    const Vec3 offset = source.Position() - ears;
    // The far end comes first, so nearness is 1 at minDistance and 0 at maxDistance.
    const float nearness = InverseLerp(source.maxDistance, source.minDistance, Length(offset));
    const float groupGain = source.outputGroup ? source.outputGroup->Gain() : 1;
    // With a full spatial blend, a sound 5 to the right gets a pan of 0.5 * 0.7 = 0.35; with a
    // blend of 0 it stays in the middle at full volume.
    return {.gain = source.volume * groupGain * Lerp(1, nearness, source.spatialBlend),
            .pitch = source.pitch,
            .pan = std::clamp(offset.x / kFullPanDistance, -1.f, 1.f) * kWidestPan * source.spatialBlend};
}

}  // namespace

AudioSystem::AudioSystem() {
    Application::Get().PauseChanged.Subscribe(this, [this](bool paused) {
        // The device is opened after this subscription, so it is looked up at each change.
        if (device) device->SetPaused(paused);
    });
}

// Defined here because the header only declares AudioDevice, and unique_ptr needs the whole type
// to delete it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    device = AudioDevice::OpenSpeakers(kVoiceCount);
    if (!device) LogInfo("There is no sound device, so the game plays silently.");
}

void AudioSystem::OpenLoopback() { device = AudioDevice::OpenLoopback(kVoiceCount); }

std::vector<Vec2> AudioSystem::Record(float seconds) {
    std::vector<Vec2> frames(static_cast<size_t>(seconds * kSampleRate));
    if (device) device->Render(frames);
    return frames;
}

void AudioSystem::Preload(const AudioClipPtr& clip) {
    if (device && clip) preloads.push_back(clip);
}

void AudioSystem::Update(float realSeconds) {
    if (!listeners.empty()) ears = listeners.back()->Position();

    for (int i = 0; i < kVoiceCount; ++i) {
        Voice& voice = voices[i];
        if (!voice.source) continue;
        if (device) device->Tune(i, MixOf(*voice.source, ears));
        // What remains is in clip seconds, so at pitch 2 half a real second uses up one. Loops do
        // not count down and hold their voice until stopped or replaced.
        if (!voice.looping) voice.remaining -= realSeconds * voice.source->pitch;
        if (voice.remaining <= 0) voice = {};
    }

    if (device && !preloads.empty()) {
        // One clip a frame spreads the cost of synthesis; the latest request goes first.
        device->Load(preloads.back());
        preloads.pop_back();
    }
}

void AudioSystem::AddListener(AudioListener& listener) {
    listeners.push_back(listener);
    ears = listener.Position();
}

void AudioSystem::RemoveListener(AudioListener& listener) { RemoveFirst(listeners, &listener); }

void AudioSystem::Start(AudioSource& source, const AudioClipPtr& clip, Playback playback) {
    const int index = ChooseVoice(source, playback);
    voices[index] = {source, playback, playback == Playback::Main && source.loop, clip->Length()};
    // The voice is booked before the event is raised, so a handler that asks already finds the
    // source playing.
    if (device) device->Play(index, clip, voices[index].looping, MixOf(source, ears));
    clipStarted.Raise(source, *clip);
}

void AudioSystem::Stop(const AudioSource& source) {
    for (int i = 0; i < kVoiceCount; ++i) {
        if (voices[i].source != &source) continue;
        voices[i] = {};
        if (device) device->Stop(i);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return AnyOf(voices, [&](const Voice& voice) { return voice.source == &source; });
}

int AudioSystem::ChooseVoice(const AudioSource& source, Playback playback) const {
    const auto worth = [&](const Voice& voice) {
        const bool replaced =
            playback == Playback::Main && voice.playback == playback && voice.source == &source;
        // The lowest worth is taken: first the source's own earlier Play, then a free voice at 0,
        // then the one with least left. Loops go last, and a tie goes to the lower index.
        return replaced ? -1 : voice.looping ? kInfinity : voice.remaining;
    };
    const auto least = std::min_element(voices.begin(), voices.end(),
                                        [&](const Voice& a, const Voice& b) { return worth(a) < worth(b); });
    return static_cast<int>(least - voices.begin());
}

}  // namespace dustup
