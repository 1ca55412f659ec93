#pragma once

#include "game/economy/skins/part_skin_applier.h"

// One applier for each kind of skin. In all of them the value is a table position if `inMenu`, else a unique
// id.

namespace dustup {

class GiantSkinApplier : public PartSkinApplierOf<GiantSkinApplier, Item::giantSkin> {
public:
    std::vector<CharactersSkin>& GiantSkins = table;

    void ApplyGiantSkin(int skin, Brain& playerBrain, bool inMenu) { Apply(skin, playerBrain, inMenu); }
    void ApplyGiant(const CharactersSkin& row, const Brain& brain) { ApplyBody(row, brain); }
    void UndoGiantSkin() { Undo(); }
};

class PeopleSkinApplier : public PartSkinApplierOf<PeopleSkinApplier, Item::peopleSkin> {
public:
    std::vector<CharactersSkin>& PeopleSkins = table;

    void ApplyPeopleSkin(int skin, Brain& playerBrain, bool inMenu) { Apply(skin, playerBrain, inMenu); }
    void ApplyPeople(const CharactersSkin& row, const Brain& brain) { ApplyBody(row, brain); }
    void ApplyPeopleStuff(const CharactersSkin& row, Brain& brain, bool inMenu) {
        ApplyStuff(row, brain, inMenu);
    }
    void UndoPeopleSkin() { Undo(); }
};

/// All footballers share its `skinMesh`.
class FootballistSkinApplier : public PartSkinApplierOf<FootballistSkinApplier, Item::footballist> {
public:
    std::vector<CharactersSkin>& FootballistSkin = table;

    void ApplyFootballist(int skin, Brain& playerBrain, bool inMenu) { Apply(skin, playerBrain, inMenu); }
    void ApplyFootballist(const CharactersSkin& row, const Brain& brain) { ApplyBody(row, brain); }
    void ApplyFootballistStuff(const CharactersSkin& row, Brain& brain, bool inMenu) {
        ApplyStuff(row, brain, inMenu);
    }
    void UndoFootballist() { Undo(); }
};

class HalloweenSkinApplier : public PartSkinApplierOf<HalloweenSkinApplier, Item::halloween> {
public:
    std::vector<CharactersSkin>& HalloweenSkins = table;

    void ApplyHalloweenSkins(int skin, Brain& playerBrain, bool inMenu) { Apply(skin, playerBrain, inMenu); }
    void ApplyHalloween(const CharactersSkin& row, const Brain& brain) { ApplyBody(row, brain); }
    void UndoHalloweenSkin() { Undo(); }
};

/// Undoes other skins only when it dresses by position.
class ExoticSkinApplier : public PartSkinApplierOf<ExoticSkinApplier, Item::exoticPeople> {
public:
    std::vector<CharactersSkin>& ExoticSkins = table;

    static Item GetExoticType(int /*skinId*/) { return Item::exoticPeople; }
    static bool NeedsLateOutlinePass(int skinId) { return skinId == 202 || skinId == 213; }

    /// A null fighter is the scene's player.
    void ApplyExotic(int exoticSkinId, Brain* playerBrain, bool inMenu, Item itemType);
    void UndoExotics() { Undo(); }

    void Apply(int skin, Brain& brain, bool inMenu) override;
};

/// A solid skin has no parts: it is a material, on the body and on the eyes that every fighter is built with.
class SolidSkinApplier : public QuarnUtility::Singleton<SolidSkinApplier> {
public:
    std::vector<MaterialPtr> SolidMaterials;  ///< By id, which is also the position. Named after the skins.
    std::vector<MeshPtr> SolidEyes;           ///< Likewise. They include ears, horns and the like.
    MaterialPtr SolidBelt;
    MeshPtr skinMesh;

    void ApplySolidSkin(int SolidSkinIndex, Brain& brain, bool inMenu);

    static void RemoveEyes(const Brain& brain);
    static void AddEyes(const Brain& brain);

private:
    void ApplySolid(int index, const Brain& brain) const;
};

/// Dresses a fighter in a skin of any kind. Other kinds of item do nothing.
void ApplySkinOfKind(Item kind, int skin, Brain& brain, bool inMenu);

}  // namespace dustup
