/*
 * Dresses a fighter in a solid or exotic skin and routes every other kind with parts to its own
 * applier. Solid skins change meshes and materials in place and show the built-in eyes, while
 * exotic ones go through the shared Dress and differ in when they undo others.
 */
#include "game/economy/skins/kind_appliers.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "game/economy/skins/body_pieces.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/brain/player_brain.h"
#include "game/presentation/effects/outline_remover.h"

namespace dustup {
namespace {

void ShowEyes(const Brain& brain, bool show) {
    if (const MeshRenderer* eyes = BodyPieces::Of(brain.FighterRoot()).Eyes()) eyes->Owner().SetActive(show);
}

}  // namespace

void ExoticSkinApplier::ApplyExotic(int exoticSkinId, Brain* playerBrain, bool inMenu, Item itemType) {
    Brain* brain = playerBrain ? playerBrain : FindInScene<PlayerBrain>();
    if (brain && itemType == Item::exoticPeople) Apply(exoticSkinId, *brain, inMenu);
}

void ExoticSkinApplier::Apply(int skin, Brain& brain, bool inMenu) {
    // In a round nothing is undone, so fighters dressed earlier keep their parts and belts.
    if (inMenu) UndoAll();
    Dress(skin, brain, inMenu);
    if (NeedsLateOutlinePass(skin)) StartRoutine(SkinApplier::RemoveOutLineInvoke(brain));
}

void SolidSkinApplier::ApplySolidSkin(int SolidSkinIndex, Brain& brain, bool inMenu) {
    // The same index goes into SolidEyes unchecked, so that list must be at least as long as
    // SolidMaterials.
    if (SolidSkinIndex < 0 || SolidSkinIndex >= Count(SolidMaterials))
        return LogWarning("There is no skin with the id {}", SolidSkinIndex);

    // ApplySolid sets the belt's material but not its mesh, so without this the previous skin's
    // belt shape would stay.
    if (inMenu) PartSkinApplier::UndoAll();
    ApplySolid(SolidSkinIndex, brain);
    // Dressing in a skin with parts hides these eyes, so they have to be switched on again.
    AddEyes(brain);
    if (inMenu) OutlineRemover::ReduceOutLineWidth(brain.Owner());
}

void SolidSkinApplier::ApplySolid(int index, const Brain& brain) const {
    const BodyPieces pieces = BodyPieces::Of(brain.FighterRoot());
    pieces.body.mesh = skinMesh;
    pieces.SetMaterials(SolidMaterials[index], SolidBelt);
    if (MeshRenderer* eyes = pieces.Eyes()) {
        eyes->mesh = SolidEyes[index];
        eyes->material = SolidMaterials[index];
    }
}

void SolidSkinApplier::RemoveEyes(const Brain& brain) { ShowEyes(brain, false); }

void SolidSkinApplier::AddEyes(const Brain& brain) { ShowEyes(brain, true); }

void ApplySkinOfKind(Item kind, int skin, Brain& brain, bool inMenu) {
    if (kind == Item::solidSkin) {
        SolidSkinApplier::Instance().ApplySolidSkin(skin, brain, inMenu);
    } else if (PartSkinApplier* applier = PartSkinApplier::Of(kind)) {
        applier->Apply(skin, brain, inMenu);
    }
}

}  // namespace dustup
