#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/base/random.h"
#include "engine/graphics/cameras/camera_director.h"
#include "engine/graphics/particles/particle_world.h"
#include "engine/graphics/renderer.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace dustup {

/// From the bottom up: each may use those before it.
struct Engine::Parts {
    explicit Parts(const EngineSettings& settings) : platform(settings.platform), particles(settings.seed) {}

    Platform platform;
    Time time;
    Resources resources;
    Scheduler scheduler;
    PhysicsWorld physics;
    Navigation navigation;
    World world;
    AudioSystem audio;
    AnimationSystem animation;
    Renderer renderer;
    CameraDirector cameras;
    ParticleWorld particles;
    Ui ui;
};

Engine::Engine(const EngineSettings& settings) : parts(std::make_unique<Parts>(settings)) {
    SeedRandom(settings.seed);
}

Engine::~Engine() {
    parts->world.Clear();
    parts->scheduler.Sweep();
}

void Engine::Frame(float realSeconds) {
    Parts& the = *parts;
    the.time.BeginFrame();

    // Platform events, service callbacks, and whatever is new in the scene.
    const float playedSeconds = the.platform.BeginFrame(realSeconds);
    if (the.platform.application.IsPaused()) return;
    the.world.AdvanceLoad();
    the.world.RunStarts();
    the.time.Advance(playedSeconds);

    // Physics.
    while (the.time.TakeFixedStep()) {
        the.world.FixedUpdate();
        the.physics.Step();
    }

    // Input, then the rules.
    the.platform.input.Dispatch();
    the.world.RunStarts();
    the.world.Update();
    the.scheduler.RunRoutinesAndCalls();
    the.scheduler.RunTweens();
    the.world.RunStarts();

    // What is only seen and heard: animation, cameras, particles, sound.
    the.animation.Update();
    the.cameras.Update();
    the.particles.Update();
    the.audio.Update(playedSeconds);

    // The frame's end. Lists are laid out last, so that a destroyed row never shows as a gap.
    the.world.DestroyDoomed();
    the.scheduler.Sweep();
    the.ui.Update();
    the.platform.EndFrame();
}

}  // namespace dustup
