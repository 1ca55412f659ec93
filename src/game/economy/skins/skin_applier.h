#pragma once

#include <map>

#include "engine/base/event.h"
#include "game/core/singleton.h"
#include "game/core/start_order.h"

namespace dustup {

class Brain;
class RigidBody;

/// Dresses the player in the saved skin, on the male or the female body, and hands out the equipped weapon.
class SkinApplier : public QuarnUtility::Singleton<SkinApplier> {
public:
    /// Before the other managers, so that the player they find is the body that stays.
    static constexpr int kCreateOrder = Singleton::kCreateOrder - 1;
    static constexpr int kStartOrder = start_order::kPlayerSkin;

    bool InMenu = false;
    bool OnClaim = false;     ///< The player's body serves claim pop-ups, and is not dressed at the start.
    Ref<Brain> _playerBrain;  ///< The body that is shown. Unset, it is the scene's player.
    std::map<int, Prefab> weapons;  ///< By catalogue id.
    Prefab FemaleMenuVersion;
    Prefab FemaleGameVersion;

    Ref<GameObject> CurrentMaleBody;
    Ref<GameObject> CurrentFemaleBody;

    /// In a menu without `OnClaim`: `GetPlayerBrain` has shown the female body (true) or the male one.
    Event<bool> GenderSwitched;

    /// Whether the scene has an applier that is `InMenu`.
    static bool IsMenu() { return Existing() && Existing()->InMenu; }

    void ApplyCurrentSkin();
    /// For a fighter that is to stand in for the player, such as the revive copy.
    static void DressInCurrentSkin(Brain& brain);
    void ApplyCurrentWeapon();

    /// Shows that body, where the scene placed the player, and hides the other.
    Brain& GetPlayerBrain(bool female);
    /// Where a menu hangs a weapon.
    static RigidBody& RightHandOf(const GameObject& body);
    void FixFemaleSkinDependencies();

    // For the claim pop-ups. The first takes footballers too, and other kinds do nothing.
    void PreviewGiantAndPeopleSkin(int _skinUniqueId);
    void PreviewExoticSkin(int skinUniqueId);
    /// The root of the body that a pop-up is to show: the female one only for a weapon, if the saved skin is
    /// hers.
    GameObject& GetClaimCharacter(bool weaponClaim);

    // An outline pass as soon as time runs.
    static Routine RemoveOutLineInvoke(Ref<Brain> brain);
    static Routine RemoveShopItemOutLine(Ref<GameObject> bTranform);

    void OnCreate() override;
    void OnStart() override;

private:
    static void RemoveOutlineWithDelay(GameObject& fighter);
    static void RemoveShopOutlineWithDelay(GameObject& figure);

    void FindBodies();
    void MakeFemaleBody();
    void PlaceBody(GameObject& body) const;
    void AnnounceFemaleBody();
    void Preview(int skinId);
    void ChooseWeapon(int weaponId) const;
    void HandOutClaimedWeapon();

    Vec3 currentPosition;
    Vec3 currentEulers;
};

}  // namespace dustup
