/*
 * Puts on and takes off skins that have parts. Apply undoes the other kinds and calls Dress, which
 * finds the table row, changes body and belt, then moves accessories from the skin's holder to the
 * bones. SkinParts and the two belt references remember the latest dressing, and Undo works from
 * them alone. Models and holders are made on first use and found again by name under the store, so
 * two skins must not share a model name.
 */
#include "game/economy/skins/part_skin_applier.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "game/economy/skins/body_pieces.h"
#include "game/economy/skins/deep_child.h"
#include "game/economy/skins/kind_appliers.h"
#include "game/economy/skins/skin_applier.h"
#include "game/economy/skins/skin_picker.h"
#include "game/fighters/brain/brain.h"
#include "game/presentation/effects/outline_remover.h"

namespace dustup {
namespace {

// UndoAll dereferences Of for each entry, so a kind listed here needs a case there; a kind missing
// here would not be undone.
constexpr Item kKindsWithParts[] = {Item::giantSkin, Item::peopleSkin, Item::exoticPeople, Item::footballist,
                                    Item::halloween};

void TakeMesh(MeshRenderer& piece, GameObject& fbx, std::string_view name) {
    if (const GameObject* source = TransformDeepChildExtension::FindDeepChild(fbx, name)) {
        piece.mesh = source->Require<MeshRenderer>().mesh;
    } else {
        LogError("The skin \"{}\" has no \"{}\"", fbx.name, name);
    }
}

}  // namespace

PartSkinApplier* PartSkinApplier::Of(Item kind) {
    switch (kind) {
        case Item::giantSkin: return &GiantSkinApplier::Instance();
        case Item::peopleSkin: return &PeopleSkinApplier::Instance();
        case Item::exoticPeople: return &ExoticSkinApplier::Instance();
        case Item::footballist: return &FootballistSkinApplier::Instance();
        case Item::halloween: return &HalloweenSkinApplier::Instance();
        default: return nullptr;
    }
}

void PartSkinApplier::UndoAll(const PartSkinApplier* except) {
    for (const Item kind : kKindsWithParts) {
        if (Of(kind) != except) Of(kind)->Undo();
    }
}

void PartSkinApplier::MapIds(Item kind) {
    // Ids run on from the kind's first one: if that were 200, position 2 would answer to id 202.
    // Lookup by id works only once this has run.
    for (int position = 0; position < Count(table); ++position)
        uniqueIdToIndexDictionary[FirstIdOf(kind) + position] = position;
}

void PartSkinApplier::Apply(int skin, Brain& brain, bool inMenu) {
    // Its own kind is spared: in a menu ApplyWithName returns the old parts itself, and the belt
    // is overwritten anyway.
    UndoAll(this);
    Dress(skin, brain, inMenu);
}

void PartSkinApplier::Dress(int skin, Brain& brain, bool inMenu) {
    const CharactersSkin* row = RowOf(skin, inMenu);
    if (!row) return LogWarning("There is no skin with the {} {}", inMenu ? "position" : "id", skin);

    // Comes after the row check, so an unknown skin leaves the fighter with the eyes it had.
    SolidSkinApplier::RemoveEyes(brain);
    ApplyBody(*row, brain);
    ApplyStuff(*row, brain, inMenu);
}

void PartSkinApplier::ApplyBody(const CharactersSkin& row, const Brain& brain) {
    GameObject& fbx = ModelOf(row);
    const BodyPieces pieces = BodyPieces::Of(brain.FighterRoot());
    pieces.SetMaterials(row.CharacterSkin_MAT, row.CharacterSkin_MAT);
    if (skinMesh) {
        pieces.body.mesh = skinMesh;
    } else if (const auto* body = fbx.GetInChildren<SkinnedMeshRenderer>(GameObject::Search::All)) {
        pieces.body.mesh = body->mesh;
    } else {
        LogError("The skin \"{}\" has no body", fbx.name);
    }

    TakeMesh(pieces.beltFront, fbx, "belt");
    TakeMesh(pieces.beltBack, fbx, "beltback");
    // Kept so that Undo can restore the belt of this fighter; an earlier fighter's belt is no
    // longer reachable from here.
    beltFrontMeshFilter = pieces.beltFront;
    beltBackMeshFilter = pieces.beltBack;
}

const CharactersSkin* PartSkinApplier::RowOf(int skin, bool byPosition) const {
    if (byPosition) return skin >= 0 && skin < Count(table) ? &table[skin] : nullptr;

    const auto found = uniqueIdToIndexDictionary.find(skin);
    return found != uniqueIdToIndexDictionary.end() ? &table[found->second] : nullptr;
}

GameObject& PartSkinApplier::ModelOf(const CharactersSkin& row) const {
    GameObject* fbx = Store().FindChild(row.CharacterFBX.name);
    // Spawned inactive, since the model serves as a source of meshes, parts and poses and is not
    // itself shown.
    return fbx ? *fbx : Store().SpawnChild(row.CharacterFBX, {.active = false});
}

/// A skin's eyes are among its parts, so a second wearer, such as the revive copy, gets a set of its own.
GameObject& PartSkinApplier::StockedHolderOf(GameObject& fbx) const {
    const std::string name = fbx.name + " Parts";
    GameObject* holder = Store().FindChild(name);
    if (!holder) holder = &Store().CreateChild(name);

    // Worn parts are children of bones, so an empty holder means that the set is out, or was never
    // made. Returned parts are used again without copying.
    if (holder->ChildCount() == 0) {
        for (const SkinAccessory* worn : fbx.GetAllInChildren<SkinAccessory>(GameObject::Search::All))
            worn->Owner().Copy(false).SetParent(holder);
    }
    return *holder;
}

void PartSkinApplier::ApplyStuff(const CharactersSkin& row, Brain& brain, bool inMenu) {
    ApplyWithName(brain.FighterRoot(), ModelOf(row), !inMenu);
    if (inMenu) OutlineRemover::ReduceOutLineWidth(brain.Owner());
}

void PartSkinApplier::ApplyWithName(GameObject& Char, GameObject& fbx, bool freshList) {
    // Must come before the holder is looked at. Otherwise it would still be empty, and each change
    // of skin in a menu would copy another set.
    if (SkinApplier::IsMenu() && !freshList) ReturnParts();
    SkinParts.clear();

    GameObject& holder = StockedHolderOf(fbx);
    for (GameObject* part : holder.Children()) {
        // Noted before the move, so even a part whose bone is missing is on the list; returning it
        // just puts it back into its holder.
        SkinParts.push_back({part, holder});
        MovePartToCharacter(*part, Char, fbx);
    }
}

void PartSkinApplier::MovePartToCharacter(GameObject& part, GameObject& Char, GameObject& fbx) {
    // The pose is looked up in the model by the part's name, so the names of a skin's accessories
    // must differ from each other.
    const SkinPicker::LocalData pose = SkinPicker::GetDeepLocalData(fbx, part.name);
    GameObject* bone = TransformDeepChildExtension::FindDeepChild(Char, pose.parentName);
    if (!bone)
        return LogError("The skin \"{}\" needs a bone \"{}\" for its {}", fbx.name, pose.parentName,
                        part.name);

    part.SetParent(bone);
    // Set after the change of parent, because these values are relative to the bone.
    part.SetLocalTransform({pose.localPos, Euler(pose.localRot), pose.localScale});
    part.SetActive(true);
}

void PartSkinApplier::ReturnParts() {
    // The list is emptied as it is taken, so a second Undo finds nothing to return.
    for (const SkinPart& worn : std::exchange(SkinParts, {})) {
        if (!worn.part) continue;
        worn.part->SetActive(false);
        worn.part->SetParent(worn.parent);
    }
}

void PartSkinApplier::Undo() {
    ReturnParts();
    // Clearing the reference makes a repeated Undo harmless: it cannot overwrite a belt that
    // another kind has since put on.
    if (beltFrontMeshFilter) std::exchange(beltFrontMeshFilter, {})->mesh = beltFront;
    if (beltBackMeshFilter) std::exchange(beltBackMeshFilter, {})->mesh = beltBack;
}

}  // namespace dustup
