/*
 * Synthesises single sounds and pools of variants alike, then measures the samples for peak,
 * loudness and quiet ends.
 */
#include <gtest/gtest.h>

#include "content/sounds/sound_recipes.h"

namespace dustup {
namespace {

TEST(GameSounds, AreLoudStartAndEndInSilenceAndNeverClip) {
    std::vector<SoundRecipe> all = {RingSound(),      WinSound(),      LoseSound(),     AcidSound(),
                                    CrusherSound(),   BombSound(),     FireballSound(), RocketSound(),
                                    GiantThudSound(), GiantRoarSound()};
    for (const auto& pool : {PunchSounds(), WeaponHitSounds(), ThrowSounds(), JuicyDeathSounds(),
                             FallingGroundSounds(), SpringTrapSounds(), SpringBoostSounds()}) {
        EXPECT_GE(pool.size(), 3u);
        all.insert(all.end(), pool.begin(), pool.end());
    }

    for (size_t i = 0; i < all.size(); ++i) {
        // The trace shows a position in the joined list: 0 to 9 are the single sounds, and the
        // pools follow from 10.
        SCOPED_TRACE(i);
        const std::vector<float> samples = Synthesise(all[i]);
        double energy = 0;
        float peak = 0;
        for (const float sample : samples) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_LT(peak, 0.95f);
        // This is the root mean square; a steady sine would need a peak of about 0.07 to reach
        // 0.05.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.05);
        // A sound that starts or stops away from zero makes an audible click.
        EXPECT_NEAR(samples.front(), 0, 0.01f);
        EXPECT_NEAR(samples.back(), 0, 0.01f);
    }
}

}  // namespace
}  // namespace dustup
