#pragma once

#include "game/core/singleton.h"
#include "game/levels/attackers/drop_area.h"
#include "game/levels/attackers/object_queue.h"

namespace dustup {

class BombExplosion;

/// Drops its children, the bombs, two at a time: one into each half of its area.
class BombSpawner : public QuarnUtility::Singleton<BombSpawner>, public DropArea {
public:
    RefList<GameObject> spawnedBombs;  ///< Those that lie about, and have not been picked up.

    void InstantiateBomb();

    /// The nearest of those, or null.
    BombExplosion* GetBomb(Vec3 position) const;

    void RemoveFromSpawnList(const GameObject& bomb) { RemoveFirst(spawnedBombs, &bomb); }
    void EnqueueBackBomb(GameObject& bomb);

    void OnCreate() override;
    void OnStart() override;

private:
    void DropBetween(float nearZ, float farZ);

    ObjectQueue pooledBombs;
};

}  // namespace dustup
