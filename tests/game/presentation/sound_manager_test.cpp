/*
 * Checks which clips the sound manager starts, where the scene's listener sits, and that muting is
 * stored. The fixture collects started clips in `heard`, but only from the call of `Listen` on, so
 * tests call it after whatever they don't want counted. Mute is read back as the master mixer's
 * volume in decibels.
 */
#include "game/presentation/sound/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "game/core/round/game_events.h"
#include "game/presentation/sound/sound_setting.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class GameSound : public Round {
protected:
    static SoundManager& sounds() { return *SoundManager::instance; }
    static float MasterDecibels() { return sounds().MixerGroups->MasterMixer.GetFloat("Volume"); }

    void Listen() {
        AudioSystem::Get().clipStarted.Subscribe(
            &sounds(), [this](AudioSource&, const AudioClip& clip) { heard.push_back(&clip); });
    }

    std::vector<const AudioClip*> heard;
};

TEST_F(GameSound, PunchesTakeTheirClipsInTurnAcrossRounds) {
    Start();
    const auto pool = Resources::Get().LoadAll<const AudioClip>(SoundManager::DIR_PUNCH);
    // Uses up the first clip of the pool before anyone listens, and the second `Start` then begins
    // a new round. The first clip heard must therefore be the second of the pool: with three clips
    // the order is 1, 2, 0.
    sounds().PlayRandomPunch(*bot(0).source);
    Start();
    Listen();
    for (size_t i = 0; i < pool.size(); ++i) sounds().PlayRandomPunch(*player().source);

    ASSERT_EQ(heard.size(), pool.size());
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(heard[i], pool[(i + 1) % pool.size()].get());
}

TEST_F(GameSound, ThrowsOverlapButDeathsDoNotAndUnknownSoundsAreSilent) {
    Start();
    Listen();
    sounds().Play("ring");
    sounds().PlayOneShot(*player().source, 99);
    // The two unknown sounds above add nothing. The first pass adds a death and a throw, the
    // second, 0.1 s later, only a throw, which makes 3. After another second the death sound may
    // start again, which makes 4.
    for (int i = 0; i < 2; ++i) {
        sounds().PlayJuicyDeath(kZero);
        sounds().PlayCharThrow(kZero);
        Advance(0.1s);
    }
    EXPECT_EQ(heard.size(), 3u);

    Advance(1s);
    sounds().PlayJuicyDeath(kZero);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(GameSound, TheOneListenerIsOnThePlayerAlsoAfterARevive) {
    Start();
    const auto listensAlone = [] {
        // Checks the count as well as the owner, so a second listener left over from the revive
        // fails too.
        const RefList<AudioListener> all = FindAllInScene<AudioListener>();
        return all.size() == 1 && &all[0]->Owner() == &player().Owner();
    };
    EXPECT_TRUE(listensAlone());

    player().FallOff();
    // The revive is answered only once the offer is open, and the step after it lets the answer
    // take effect.
    ASSERT_TRUE(AdvanceUntil(OfferIsOpen));
    GameEvents::Instance().CanPlayerRevive(true);
    Step();
    EXPECT_FALSE(player().Dead());
    EXPECT_TRUE(listensAlone());
}

TEST_F(GameSound, TheButtonMutesAtOnceAndTheNextRunRemembers) {
    Start({.furnish = [](Scene& scene) {
        SoundSetting& button = scene.Add<SoundSetting>();
        button.soundImage = button.Owner().Add<Image>();
    }});
    FindInScene<SoundSetting>()->SoundButtonClicked();
    // No frame passes between the click and this line, so the click itself must have set the
    // volume.
    EXPECT_EQ(MasterDecibels(), -80);
    // The default of 1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("SOUND", 1), 0);

    Relaunch();
    BootWithEmptyMaps();
    Prepare();
    // Nothing is clicked after the relaunch, so the silence can only come from the stored setting.
    EXPECT_EQ(MasterDecibels(), -80);
}

}  // namespace
}  // namespace dustup
