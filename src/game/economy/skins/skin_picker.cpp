/*
 * Gives bots skins of the player's kind and hands a fighter's colours and headgear to a half body.
 * OnCreate reads the saved skin and its kind, and OnStart fills a pool of table positions from
 * them. Each bot then draws one position, which is turned into a catalogue id where the applier
 * needs one. The half body functions are static and use none of that state.
 */
#include "game/economy/skins/skin_picker.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/skins/body_pieces.h"
#include "game/economy/skins/deep_child.h"
#include "game/economy/skins/kind_appliers.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

// A position in the solid table, not a catalogue id; DressBot adds the first id of the kind.
constexpr int kVideoCaptureSkin = 7;

// A kind without an applier counts as an empty table, so FillPool adds nothing for it.
int TableSizeOf(Item kind) {
    if (kind == Item::solidSkin) return Count(SolidSkinApplier::Instance().SolidMaterials);
    const PartSkinApplier* applier = PartSkinApplier::Of(kind);
    return applier ? Count(applier->table) : 0;
}

// The kind must have an applier and the position must lie inside its table, since neither is
// checked here.
const std::string& NameOf(Item kind, int position) {
    return kind == Item::solidSkin ? SolidSkinApplier::Instance().SolidMaterials[position]->name
                                   : PartSkinApplier::Of(kind)->table[position].CharacterName;
}

/// Bots have no female body, and golden skins are the player's alone.
bool SuitsBots(int skinId) {
    const GlobalData& catalogue = *GlobalData::instance;
    return !catalogue.IsSkinFemale(skinId) && !Contains(catalogue.GoldenExoticUniqueIds, skinId);
}

}  // namespace

void SkinPicker::OnCreate() {
    Singleton::OnCreate();
    playerSkin = SaveData::Instance().GetCurrentSkin();
    playerSkinType = GlobalData::instance->GetSkinType(playerSkin);
}

void SkinPicker::OnStart() { FillPool(); }

// Appends without clearing, so it is called at the start and when the pool has run dry. If the
// kind began at id 20 and the player wore 23, position 3 would be left out.
void SkinPicker::FillPool() {
    for (int position = 0; position < TableSizeOf(playerSkinType); ++position) {
        const int id = FirstIdOf(playerSkinType) + position;
        if (id != playerSkin && SuitsBots(id)) availableSkins.push_back(position);
    }
}

void SkinPicker::ApplyRandomSkin(SkinnedMeshRenderer& /*CharSkinRenderer*/, GameObject& /*head*/,
                                 GameObject& /*grabHandle*/, Brain& CharBrain) {
    if (LevelLoader::instance && LevelLoader::instance->VideoCapture)
        return DressBot(Item::solidSkin, kVideoCaptureSkin, CharBrain);

    if (availableSkins.empty()) FillPool();
    // Still empty after a refill means that the kind has no other skin fit for a bot, so this one
    // stays as it is.
    if (availableSkins.empty()) return;

    const int position = GameRandom().Pick(availableSkins);
    // Taking the drawn position out keeps skins different until the pool is refilled.
    RemoveFirst(availableSkins, position);
    DressBot(playerSkinType, position, CharBrain);
}

void SkinPicker::DressBot(Item kind, int position, Brain& bot) {
    // By position, these two kinds would take back what other fighters wear.
    const bool byId = kind == Item::solidSkin || kind == Item::exoticPeople;
    // With a first id of 40, position 3 goes out as id 43 for these two kinds, and as plain 3 for
    // the others.
    ApplySkinOfKind(kind, byId ? FirstIdOf(kind) + position : position, bot, !byId);
    BotDressed.Raise(kind, NameOf(kind, position), bot);
}

void SkinPicker::ApplySkinOnHalfChar(GameObject& halfCharRoot, const Brain& oldBrain, GameObject& newHead,
                                     GameObject& oldHead) {
    const BodyPieces half = BodyPieces::Of(halfCharRoot);
    const MaterialPtr& material = BodyPieces::Of(oldBrain.FighterRoot()).body.material;
    half.SetMaterials(material, material);

    if (const MeshRenderer* ownEyes = half.Eyes()) ownEyes->Owner().SetActive(false);
    for (GameObject* piece : oldHead.Children()) {
        // Pieces that are switched off stay behind, so hats that the fighter did not show are not
        // carried over.
        if (piece->IsActiveSelf() && (piece->Get<SkinAccessory>() || piece->Get<EyesFinder>()))
            ApplyHatOnHalf(*piece, newHead);
    }
}

void SkinPicker::ApplyHatOnHalf(GameObject& hat, GameObject& newHead) {
    // The pose must be read while the hat still hangs on the old head, because its parent and
    // sibling index change with the move.
    const LocalData pose = GetOldHeadLocalData(*hat.Parent(), hat.SiblingIndex());
    hat.SetActive(false);
    hat.SetParent(&newHead);
    hat.SetLocalTransform({pose.localPos, Euler(pose.localRot)});
    hat.SetActive(true);
}

SkinPicker::LocalData SkinPicker::GetDeepLocalData(GameObject& characterFbx, std::string_view _partName) {
    const GameObject* part = TransformDeepChildExtension::FindDeepChild(characterFbx, _partName);
    // A part without a parent also gives the empty result, as there is no bone to name.
    if (!part || !part->Parent()) return {};
    return {part->LocalPosition(), EulerAngles(part->LocalRotation()), part->LocalScale(),
            part->Parent()->name};
}

SkinPicker::LocalData SkinPicker::GetOldHeadLocalData(const GameObject& oldHead, int index) {
    const GameObject& piece = oldHead.Child(index);
    return {piece.LocalPosition(), EulerAngles(piece.LocalRotation())};
}

}  // namespace dustup
