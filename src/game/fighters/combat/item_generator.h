#pragma once

#include "game/core/singleton.h"

namespace dustup {

/// The map's weapon spawner: whenever no weapon is in play, it drops one where it stands.
class ItemGenerator : public QuarnUtility::Singleton<ItemGenerator> {
public:
    Prefab WeaponToGenerate;              ///< The skin applier replaces it with the equipped weapon.
    Ref<GameObject> secondGeneratePoint;  ///< If set, weapons come in pairs.
    int weaponIsInGame = 0;

    void StartGenerating();

    /// Puts a claimed weapon straight into the player's hand.
    void GenerateStartingWeapon(Vec3 playerHandPos);

    void OnStart() override;

private:
    void Generate();
    GameObject& SpawnWeapon(Vec3 position);

    Vec3 SpawnPosition = kZero;
};

}  // namespace dustup
