/*
 * Recycles a fixed set of bombs: a repeating timer takes up to two from the pool, puts one at a
 * random point in each half of the z range, and lists them as spawned. GetBomb searches that list
 * by distance, and EnqueueBackBomb moves a bomb from the list back to the pool.
 */
#include "game/levels/attackers/bomb_spawner.h"

#include "game/levels/attackers/bomb_explosion.h"

namespace dustup {
namespace {

constexpr float kFirstDrop = 1;
constexpr float kDropInterval = 5;

}  // namespace

void BombSpawner::OnCreate() {
    Singleton::OnCreate();
    pooledBombs.EnqueueChildren(Owner());
}

void BombSpawner::OnStart() { CallRepeatedly(kFirstDrop, kDropInterval, &BombSpawner::InstantiateBomb); }

void BombSpawner::InstantiateBomb() {
    // With minZ -10 and maxZ 30, one bomb lands between -10 and 10, the other between 10 and 30.
    const float middleZ = (minZ + maxZ) / 2;
    DropBetween(minZ, middleZ);
    DropBetween(middleZ, maxZ);
}

void BombSpawner::DropBetween(float nearZ, float farZ) {
    GameObject* bomb = pooledBombs.Dequeue();
    // An empty pool only skips this bomb; the timer keeps going, so drops resume once a bomb is
    // back.
    if (!bomb) return;

    bomb->SetPosition(RandomPointBetween(nearZ, farZ));
    bomb->SetActive(true);
    AddOnce(spawnedBombs, bomb);
}

BombExplosion* BombSpawner::GetBomb(Vec3 position) const {
    const auto nearest =
        std::min_element(spawnedBombs.begin(), spawnedBombs.end(), [&](GameObject* a, GameObject* b) {
            return Distance(a->Position(), position) < Distance(b->Position(), position);
        });
    return nearest == spawnedBombs.end() ? nullptr : (*nearest)->Get<BombExplosion>();
}

void BombSpawner::EnqueueBackBomb(GameObject& bomb) {
    RemoveFromSpawnList(bomb);
    pooledBombs.Enqueue(bomb);
}

}  // namespace dustup
