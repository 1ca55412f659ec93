/*
 * Plays synthetic tones and checks how long they last, how they fade with distance and how a mixer
 * group treats them. The first test judges by IsPlaying() alone. The other two open the loopback
 * before they call Hear(), which steps the scene and then measures recorded samples.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

// The tone holds for the given time and decays within a millisecond, so its length is practically
// the argument.
AudioClipPtr Tone(float seconds) {
    return MakeClip({.layers = {{.pitch = {440}, .envelope = {.hold = seconds, .decay = 0.001f}}}});
}

class Audio : public EngineTest {
protected:
    AudioSource& AddSource(Vec3 position = kZero) {
        return ActiveScene().Create("Source", position).Add<AudioSource>();
    }

    /// The loudest sample in each ear, once the mixer has settled on the latest changes.
    Vec2 Hear() {
        Step();
        AudioSystem::Get().Record(0.05f);
        Vec2 peak(0);
        for (const Vec2& frame : AudioSystem::Get().Record(0.05f)) peak = glm::max(peak, glm::abs(frame));
        return peak;
    }
};

TEST_F(Audio, WithoutADeviceSoundsLastTheirLengthInRealTime) {
    Time::SetScale(0);
    AudioSource& source = AddSource();
    source.PlayOneShot(Tone(1));
    source.PlayOneShot(Tone(0.1f));
    // Both one-shots share a source, which counts as playing until the longer one ends: true at
    // 0.9 s, false at 1.1 s.
    Advance(0.9s);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2s);
    EXPECT_FALSE(source.IsPlaying());

    source.clip = Tone(0.1f);
    source.loop = true;
    source.Play();
    // Twice as many sounds as there are voices compete here, and the loop must survive the
    // shortage.
    for (int i = 0; i < 2 * AudioSystem::kVoiceCount; ++i) AddSource().PlayOneShot(Tone(5));
    Advance(1s);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, APositionalSoundFadesLinearlyAndComesFromItsSide) {
    AudioSystem::Get().OpenLoopback();
    ActiveScene().Create("Ears", {5, 0, 0}, Euler(0, 180, 0)).Add<AudioListener>();
    AudioSource& source = AddSource({5, 0, 0});
    source.spatialBlend = 1;
    source.maxDistance = 21;
    source.PlayOneShot(Tone(2));
    const Vec2 close = Hear();
    EXPECT_GT(close.x, 0.3f);

    source.Owner().SetPosition({5, 0, 11});
    // Half the level at distance 11 fits a straight line from full at 1 to nothing at 21, as (21 -
    // 11) / 20 = 0.5.
    EXPECT_NEAR(Hear().x, close.x / 2, 0.02f);
    source.Owner().SetPosition({-3, 0, 0});
    const Vec2 left = Hear();
    EXPECT_GT(left.x, left.y * 1.5f);
    source.Owner().SetPosition({5, 0, 22});
    EXPECT_LT(Hear().x, 1e-4f);
}

TEST_F(Audio, TheMixerMutesWhatIsPlayingAndAPileOfSoundsDoesNotClip) {
    AudioSystem::Get().OpenLoopback();
    AudioMixer mixer;
    mixer.AddGroup("Effects");
    AudioSource& source = AddSource();
    // at(1) takes the second match and throws if the search finds fewer than two groups.
    source.outputGroup = mixer.FindMatchingGroups("Master").at(1);
    for (int i = 0; i < 8; ++i) source.PlayOneShot(Tone(2));

    const float pile = Hear().x;
    EXPECT_GT(pile, 0.5f);
    EXPECT_LE(pile, 1.001f);
    // The tones last 2 s and still sound here, so the volume has to act on sounds already playing.
    mixer.SetFloat("Volume", AudioMixer::kSilence);
    EXPECT_LT(Hear().x, 1e-4f);
}

}  // namespace
}  // namespace dustup
