/*
 * Decides which of the player's two bodies is active and dresses it in the saved or previewed
 * skin. FindBodies records the scene's fighter as the male body and spawns the female one beside
 * it; GetPlayerBrain swaps them and points _playerBrain at the active one, which the dressing
 * methods then use. So the body is chosen first and dressed second. Outside menus the saved weapon
 * follows, and a claimed one is handed out at the start of the level. In menus an outline pass
 * runs shortly after dressing.
 */
#include "game/economy/skins/skin_applier.h"

#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/kind_appliers.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/hand_physics.h"
#include "game/fighters/combat/item_generator.h"
#include "game/presentation/effects/outline_remover.h"

namespace dustup {
namespace {

constexpr float kOutlinePassDelay = 0.005f;
constexpr auto kAll = GameObject::Search::All;

bool SavedSkinIsFemale() { return GlobalData::instance->IsSkinFemale(SaveData::Instance().GetCurrentSkin()); }

Brain& BrainOf(const GameObject& body) { return *body.GetInChildren<Brain>(kAll); }

void DressById(int skinId, Brain& brain) {
    const Item kind = GlobalData::instance->GetSkinType(skinId);
    if (kind == Item::none || kind == Item::weapon)
        return LogWarning("There is no skin with the id {}", skinId);
    // False, since this is a unique id and not a table position. It also means that the appliers
    // skip their menu steps, the undoing and the outlines, so callers in a menu do these
    // themselves.
    ApplySkinOfKind(kind, skinId, brain, false);
}

}  // namespace

void SkinApplier::OnCreate() {
    Singleton::OnCreate();
    FindBodies();
    // The body is swapped already here, ahead of OnStart, where the skin is put on.
    if (_playerBrain && !OnClaim && SavedSkinIsFemale()) GetPlayerBrain(true);
}

void SkinApplier::OnStart() {
    if (_playerBrain && !OnClaim) ApplyCurrentSkin();
}

// --- The two bodies ---

/// A pop-up's fighter may be switched off when the scene wakes, so this is tried again on demand.
void SkinApplier::FindBodies() {
    if (!_playerBrain) _playerBrain = FindInScene<PlayerBrain>();
    // A known male body means that the work is done, so the pose is recorded and the female body
    // spawned once at most.
    if (!_playerBrain || CurrentMaleBody) return;

    CurrentMaleBody = _playerBrain->FighterRoot();
    // PlaceBody uses this first pose for every swap; a body switched on later does not appear
    // where the other had moved to.
    currentPosition = CurrentMaleBody->Position();
    currentEulers = EulerAngles(CurrentMaleBody->Rotation());
    MakeFemaleBody();
}

/// She stands on whatever he stands on, and has the tags that the map gave him.
void SkinApplier::MakeFemaleBody() {
    const Prefab& prefab = InMenu ? FemaleMenuVersion : FemaleGameVersion;
    // Without a prefab CurrentFemaleBody stays null, and GetPlayerBrain falls back to the male
    // body.
    if (!prefab) return;

    // Inactive until GetPlayerBrain chooses her, so that two fighters do not stand in the same
    // place.
    CurrentFemaleBody = ActiveScene().Spawn(prefab, {.active = false});
    CurrentFemaleBody->SetParent(CurrentMaleBody->Parent());
    CurrentFemaleBody->SetLocalTransform(CurrentMaleBody->LocalTransform());
    GameEvents::DuplicateOldBrainComponents(BrainOf(*CurrentFemaleBody), *_playerBrain);
    if (auto* preview = FindInScene<WeaponPreview>())
        preview->female_hand_rigidbody = RightHandOf(*CurrentFemaleBody);
}

void SkinApplier::PlaceBody(GameObject& body) const {
    body.SetPosition(currentPosition);
    body.SetRotation(Euler(currentEulers));
}

Brain& SkinApplier::GetPlayerBrain(bool female) {
    FindBodies();
    GameObject& wanted = female && CurrentFemaleBody ? *CurrentFemaleBody : *CurrentMaleBody;
    // A body that is already active is not placed again, so a repeated call does not throw a
    // moving fighter back to the start.
    if (!wanted.IsActiveSelf()) {
        GameObject* other = &wanted == CurrentMaleBody ? CurrentFemaleBody : CurrentMaleBody;
        // Off before the other goes on, so the two are not active together.
        if (other) other->SetActive(false);
        PlaceBody(wanted);
        wanted.SetActive(true);
    }
    _playerBrain = BrainOf(wanted);
    // Raised even if the body did not change, so subscribers have to cope with repeats, as
    // WeaponPreview does by comparing hands.
    if (InMenu && !OnClaim) GenderSwitched.Raise(female);
    return *_playerBrain;
}

RigidBody& SkinApplier::RightHandOf(const GameObject& body) {
    return body.GetInChildren<RightHandFinder>(kAll)->Require<RigidBody>();
}

/// For whatever the scene itself pointed at the male body.
void SkinApplier::AnnounceFemaleBody() {
    GameEvents& round = GameEvents::Instance();
    round.StartRoutine(round.FireFemalePlayerEvent(_playerBrain));
}

void SkinApplier::FixFemaleSkinDependencies() {
    LogInfo("FLOW");
    GetPlayerBrain(true);
    AnnounceFemaleBody();
}

// --- The saved skin and weapon ---

void SkinApplier::ApplyCurrentSkin() {
    FindBodies();
    if (SavedSkinIsFemale()) {
        GetPlayerBrain(true);
        if (!OnClaim) AnnounceFemaleBody();
    }
    // Comes after the swap, because _playerBrain may point at the male body until then, and the
    // skin would go onto the hidden fighter.
    DressInCurrentSkin(*_playerBrain);

    if (InMenu) {
        // The dressing above ran as if outside a menu and so left the outlines alone.
        StartRoutine(RemoveOutLineInvoke(_playerBrain));
    } else {
        ApplyCurrentWeapon();
    }
}

void SkinApplier::DressInCurrentSkin(Brain& brain) {
    DressById(SaveData::Instance().GetCurrentSkin(), brain);
}

void SkinApplier::ApplyCurrentWeapon() {
    ChooseWeapon(SaveData::Instance().GetCurrentWeapon());

    // The claim is spent only when the round begins, so that it outlasts a visit to a shop.
    if (GameData::instance->ClaimedWeapon)
        GameEvents::Instance().LevelStartEvent.Subscribe(this, &SkinApplier::HandOutClaimedWeapon);
}

void SkinApplier::ChooseWeapon(int weaponId) const {
    const auto found = weapons.find(weaponId);
    // An id that is not in the table leaves the spawner's present choice standing.
    if (found != weapons.end()) ItemGenerator::Instance().WeaponToGenerate = found->second;
}

void SkinApplier::HandOutClaimedWeapon() {
    // Clears the claim while reading it, so a second start of a level hands out nothing.
    if (!std::exchange(GameData::instance->ClaimedWeapon, false)) return;

    ChooseWeapon(GameData::instance->ClaimedWeaponId);
    ItemGenerator& spawner = ItemGenerator::Instance();
    if (spawner.WeaponToGenerate)
        spawner.GenerateStartingWeapon(
            _playerBrain->FighterRoot().GetInChildren<LeftHandFinder>()->Position());
}

// --- Claim pop-ups ---

void SkinApplier::PreviewGiantAndPeopleSkin(int _skinUniqueId) {
    QuarnUtility::DebugLog::ShowLog("preview : ", _skinUniqueId);
    const Item kind = GlobalData::instance->GetSkinType(_skinUniqueId);
    // Skins of other kinds are passed over here and the fighter keeps what it wears;
    // PreviewExoticSkin has no such filter.
    if (kind == Item::footballist || kind == Item::peopleSkin || kind == Item::giantSkin)
        Preview(_skinUniqueId);
}

void SkinApplier::PreviewExoticSkin(int skinUniqueId) { Preview(skinUniqueId); }

void SkinApplier::Preview(int skinId) {
    FindBodies();
    // Needed for the skin's own kind as well: dressing by id forgets the old list of parts without
    // returning them, and they would stay on the fighter.
    PartSkinApplier::UndoAll();
    DressById(skinId, *_playerBrain);
    if (InMenu) StartRoutine(RemoveOutLineInvoke(_playerBrain));
}

GameObject& SkinApplier::GetClaimCharacter(bool weaponClaim) {
    FindBodies();
    // The male body is the answer for every skin claim; the female one is for a weapon claim, if
    // the saved skin is hers and she exists.
    if (!weaponClaim || !SavedSkinIsFemale() || !CurrentFemaleBody) return *CurrentMaleBody;

    // Sets the hand before any weapon is hung for the claim; it does not move one that hangs
    // already.
    WeaponPreview::Instance().PrepareGenderSwitch(true);
    PlaceBody(*CurrentFemaleBody);
    if (const CharacterShadow* shadow = CurrentFemaleBody->GetInChildren<CharacterShadow>())
        shadow->Owner().SetActive(false);
    // She is placed but not switched on here.
    return *CurrentFemaleBody;
}

// --- Outlines ---

Routine SkinApplier::RemoveOutLineInvoke(Ref<Brain> brain) {
    co_await Seconds(kOutlinePassDelay);
    // The fighter may be gone after the wait, so the reference is tested only now.
    if (brain) RemoveOutlineWithDelay(brain->Owner());
}

Routine SkinApplier::RemoveShopItemOutLine(Ref<GameObject> bTranform) {
    co_await Seconds(kOutlinePassDelay);
    if (bTranform) RemoveShopOutlineWithDelay(*bTranform);
}

void SkinApplier::RemoveOutlineWithDelay(GameObject& fighter) { OutlineRemover::ReduceOutLineWidth(fighter); }

void SkinApplier::RemoveShopOutlineWithDelay(GameObject& figure) {
    OutlineRemover::ReduceShopOutLineWidth(figure);
}

}  // namespace dustup
