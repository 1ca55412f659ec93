#pragma once

#include <vector>

#include "game/core/singleton.h"

namespace dustup {

class RagdollPuppet;

/// Decides where the fighters start and where a revived player comes back.
class PuppetsManager : public QuarnUtility::Singleton<PuppetsManager> {
public:
    bool RandomSpawnPoints = false;  ///< Shuffles the fighters, reserves aside, over their start positions.
    bool manualSpawn = false;        ///< Revives at one of `manualSpawnPoints`.
    RefList<GameObject> manualSpawnPoints;

    Vec3 GetRandomSpawnPosition() const;
    void OnLevelStart();

    void OnCreate() override;
    void OnStart() override;

private:
    void ShuffleFighters();

    RefList<RagdollPuppet> puppets;
    std::vector<Vec3> allSpawnPositions;
    Vec3 NoneRandomPlayerStartPosition = kZero;
};

}  // namespace dustup
