#pragma once

#include "content/layers.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/menus/missions/mission.h"
#include "support/round_test.h"

namespace dustup {

/// A round with set pieces in it. They are furnished asleep, as a map's are, and found with `The`.
class LevelTest : public Round {
protected:
    /// Starts a round in which nobody punches or grabs.
    void StartPeacefully(const RoundSetup& setup);

    /// Makes these missions the active ones. Call it before the first round.
    static void TrackMissions(const std::vector<Mission>& kinds);

    /// Kills the player and takes the revive.
    void Revive();

    /// Moves a whole fighter so that its soles are at `place`.
    static void Put(Brain& fighter, Vec3 place);

    template <class T>
    static T& The() {
        return *Ref<T>(FindInScene<T>());
    }

    static GameObject& AddVolume(Scene& scene, Vec3 center, Vec3 size);
    static GameObject& AddPlatform(Scene& scene, Vec3 center, Vec3 size);
    static ParticleEffect& AddEffect(Scene& scene) { return scene.Add<ParticleEffect>(); }

    /// The first `T` on a root of a scene that is still asleep.
    template <class T>
    static T& Asleep(const Scene& scene) {
        int root = 0;
        while (!scene.RootAt(root).Get<T>()) ++root;
        return scene.RootAt(root).Require<T>();
    }

    /// Those of a scene that is still asleep: the player, then the bots.
    static std::vector<Brain*> FightersOf(const Scene& scene);
};

}  // namespace dustup
