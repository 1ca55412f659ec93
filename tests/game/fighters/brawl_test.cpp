#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "support/round_test.h"

namespace dustup {
namespace {

/// The fight as the bodies play it out: every hit here is a contact, and every throw is momentum.
class Brawl : public Round {
protected:
    /// Counts the hits that `victim` takes until it is knocked out; 0 if it still stands after `limit`.
    int HitsToKnockOut(const Brain& victim, Duration limit) {
        int hits = 0;
        int health = victim.Health;
        const bool fell = AdvanceUntil(
            [&] {
                if (std::exchange(health, victim.Health) > victim.Health) ++hits;
                return victim.IsKnockedOut();
            },
            limit);
        return fell ? hits : 0;
    }
};

TEST_F(Brawl, FourOfThePlayersPunchesKnockOutAtAnyRange) {
    for (const Physique physique : {Physique::Male, Physique::Female}) {
        for (const float range : {1.5f, 2.5f, 3.5f}) {
            Start({.botPlaces = {kForward * range}, .physique = physique});
            Pacify(bot(0));
            EXPECT_EQ(HitsToKnockOut(bot(0), 2s), 4) << "at " << range;
        }
    }
}

TEST_F(Brawl, SixOfABotsPunchesKnockOutAtAnyRange) {
    for (const float range : {1.5f, 2.5f, 3.5f}) {
        Start({.botPlaces = {kForward * range}});
        Pacify(player());
        EXPECT_EQ(HitsToKnockOut(player(), 3s), 6) << "at " << range;
    }
}

}  // namespace
}  // namespace dustup
