/*
 * Builds particle effects from short recipes, lets the scene run, and counts or locates the
 * particles. The recipes name just the fields a test cares about and leave the rest at their
 * defaults. Covered are the spread of Play() and Stop() to child effects, particles that outlast
 * their life, the choice of clock, births on a skinned mesh and collision reports.
 */
#include "engine/graphics/particles/particle_effect.h"

#include "engine/base/random.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

class Particles : public EngineTest {
protected:
    ParticleEffect& AddEffect(const ParticleRecipe& recipe, Vec3 position = kZero) {
        return ActiveScene().Create("Effect", position).Add<ParticleEffect>(recipe);
    }
};

TEST_F(Particles, PlayAndStopReachTheChildrenButEmitDoesNot) {
    ParticleEffect& burst = AddEffect({.emission = {.burst = 5}, .motion = {.life = {0.5f}}});
    ParticleEffect& stream = burst.Owner().CreateChild("Layer").Add<ParticleEffect>(
        ParticleRecipe{.emission = {.rate = 20, .loop = true}, .motion = {.life = {0.5f}}});
    burst.Emit(3);
    Step();
    EXPECT_EQ(burst.Particles().size(), 3u);
    EXPECT_FALSE(stream.IsPlaying());

    burst.Play();
    Step();
    // The three emitted earlier still live, and the burst adds five.
    EXPECT_EQ(burst.Particles().size(), 8u);
    Advance(2s);
    EXPECT_FALSE(burst.IsPlaying());
    // A rate of 20 with a life of 0.5 s settles at 20 * 0.5 = 10 particles.
    EXPECT_NEAR(stream.Particles().size(), 10, 1);

    burst.Stop();
    Step();
    // Stopping ends the births, but the effect counts as playing until its last particle dies, at
    // most 0.5 s later.
    EXPECT_TRUE(stream.IsPlaying());
    Advance(0.6s);
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(Particles, SustainedOnesRideAlongUntilStoppedAndAreNeverDoubled) {
    ParticleEffect& halo =
        AddEffect({.emission = {.burst = 4, .loop = true, .radius = {1}},
                   .motion = {.life = {0.3f}, .orbit = 90, .attached = true, .sustained = true}});
    halo.Play();
    Advance(1s);
    // The life of 0.3 s is long past, yet the four must still be there, and this second Play()
    // must not add four more.
    halo.Play();
    halo.Owner().SetPosition({9, 0, 0});
    Advance(1s);
    ASSERT_EQ(halo.Particles().size(), 4u);
    // Positions are relative to ParticleOrigin(). The origin has moved along with the owner, so
    // the particle still circles it at radius 1.
    EXPECT_NEAR(Distance(halo.ParticleOrigin() + halo.Particles()[0].position, {9, 0, 0}), 1, 1e-3f);

    halo.Stop();
    Advance(0.3s);
    EXPECT_FALSE(halo.IsPlaying());
}

TEST_F(Particles, APauseFreezesOnlyGameTimeEffectsAndNoneTouchTheGamesDice) {
    // A copy of the generator's state. If both give the same next bits at the end, the effects
    // drew nothing from the game's own generator.
    Random untouched = GameRandom();
    Time::SetScale(0);
    ParticleEffect& frozen = AddEffect({.emission = {.burst = 1}});
    ParticleEffect& running = AddEffect({.emission = {.burst = 1}});
    running.UseUnscaledTime();
    frozen.Play();
    running.Play();
    Advance(2s);

    EXPECT_TRUE(frozen.IsPlaying());
    EXPECT_FALSE(running.IsPlaying());
    EXPECT_EQ(GameRandom().Bits(), untouched.Bits());
}

TEST_F(Particles, AreBornOnASkinnedMeshWhereItsBonesHaveTakenIt) {
    auto mesh = std::make_shared<Mesh>();
    // One vertex on one bone leaves a single possible birthplace: the vertex at {0, 1, 0} carried
    // by the bone at {4, 0, 2}.
    mesh->vertices = {{.position = {0, 1, 0}}};
    mesh->weights.resize(1);
    mesh->bindPoses.resize(1);
    auto& skin = ActiveScene().Create("Skin").Add<SkinnedMeshRenderer>(mesh);
    skin.bones = {ActiveScene().Create("Bone", {4, 0, 2})};

    ParticleEffect& flames = AddEffect({});
    flames.emitFrom = skin;
    flames.Emit(1);
    EXPECT_TRUE(Near(flames.Particles()[0].position, {4, 1, 2}));
}

TEST_F(Particles, ReportWhatTheyHitToAListenerThatMaySwitchThemOff) {
    struct Warhead : Component, ParticleCollisionListener {
        void OnParticleCollision(GameObject& other) override {
            hits.push_back(other.name);
            // Switching the owner off in the middle of the reports must end them, so three falling
            // particles leave one entry in hits.
            Owner().SetActive(false);
        }
        std::vector<std::string> hits;
    };
    // The trigger lies between the emitter and the floor, and the particles must pass through it
    // unreported.
    ActiveScene().Create("Zone", {0, 3, 0}).Add<BoxCollider>(Vec3(9, 1, 9)).isTrigger = true;
    ActiveScene().Create("Floor").Add<BoxCollider>(Vec3(9, 0.1f, 9));
    ParticleEffect& rain = AddEffect(
        {.emission = {.burst = 3, .axis = kDown, .angle = {0}}, .motion = {.speed = {50}}}, {0, 6, 0});
    rain.collidesWith = LayerMask::All();
    const Warhead& warhead = rain.Owner().Add<Warhead>();
    rain.Play();
    // At 50 units per second the fall of 6 takes about 0.12 s.
    Advance(0.5s);

    EXPECT_EQ(warhead.hits, std::vector<std::string>{"Floor"});
}

}  // namespace
}  // namespace dustup
