/*
 * Writes one set of shader values into the materials of three skin tables at the start. It changes
 * the material objects themselves, so whatever shares them changes too, and each listed pointer
 * must be set.
 */
#include "game/economy/skins/materials.h"

#include "game/economy/skins/kind_appliers.h"

namespace dustup {

void Materials::FixMaterial(Material& mat) {
    mat.SetFloat("_Steps", 2);
    mat.SetFloat("_StpSmooth", 0.4f);
    mat.SetFloat("_Offset", 0.9f);
    mat.SetFloat("_MinLight", 1.5f);
    mat.SetFloat("_MaxLight", 3);
    mat.SetFloat("_Lumin", 1.2f);
}

void Materials::OnStart() {
    for (const MaterialPtr& solid : SolidSkinApplier::Instance().SolidMaterials) FixMaterial(*solid);
    // CharacterSecondSkin_MAT is left as it is.
    for (const CharactersSkin& row : PeopleSkinApplier::Instance().PeopleSkins)
        FixMaterial(*row.CharacterSkin_MAT);
    for (const CharactersSkin& row : GiantSkinApplier::Instance().GiantSkins)
        FixMaterial(*row.CharacterSkin_MAT);
}

}  // namespace dustup
