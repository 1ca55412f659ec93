#pragma once

#include "content/effects/arena_cameras.h"
#include "content/fighters/fighter_prefabs.h"
#include "content/maps/kit/pieces.h"
#include "content/maps/kit/skies.h"
#include "engine/scene/scene.h"

namespace dustup {

class AiManager;
class ItemGenerator;
class LevelManager;
class PuppetsManager;
class VfxManager;

struct ArenaPlan {
    Vec2 size{24, 24};  ///< Of the floor about the origin, in x and z. Bots wander to within 4 of its edges.
    Sky sky = kMorningSky;
    int timeScore = 300;
    float killHeight = -7;     ///< Whoever falls below it dies.
    bool navigation = true;    ///< Bakes the ground, for bots with an agent.
    Vec3 weaponDrop{0, 6, 0};  ///< Where weapons appear.
    ArenaView view;
};

/// Gives a scene all that every map needs: the round's managers, cameras, light, effects, screens, the weapon
/// spawner and a kill volume under everything. It is only a builder, and may go when the map's function ends.
class Arena {
public:
    Arena(Scene& scene, const ArenaPlan& plan);

    Scene& scene;

    // For the maps that set more on them.
    LevelManager& level;
    AiManager& director;
    PuppetsManager& spawns;
    ItemGenerator& weapons;
    VfxManager& effects;
    FollowCamera& camera;

    /// The parent of all that stands still. Its meshes are merged when the map's function has ended.
    GameObject& Set() const { return set; }

    /// These return the fighter's character object, which is where a map's tags and tactics go.
    /// The player faces the camera, and a bot the middle of the map.
    GameObject& AddPlayer(Vec3 position);

    /// `Parts` are the bot's map tactic and tags: `AddBot<AiSpecialTrain, WagonChild>(...)`.
    template <class... Parts>
    GameObject& AddBot(Vec3 position, const BotOptions& options = {}) {
        GameObject& character = AddFighter(BotPrefab(options), position, -position);
        (character.Add<Parts>(), ...);
        return character;
    }

    /// A revived player comes back at one of these; without any, where it started.
    void AddRevivePoint(GameObject& parent, Vec3 position);

private:
    GameObject& AddFighter(const Prefab& prefab, Vec3 position, Vec3 facing);

    GameObject& set;
};

}  // namespace dustup
