#pragma once

#include <map>
#include <vector>

#include "engine/graphics/drawables/mesh_renderer.h"
#include "game/core/singleton.h"
#include "game/core/start_order.h"
#include "game/economy/catalogue/item.h"
#include "game/economy/skins/characters_skin.h"

namespace dustup {

class Brain;

/// How every kind of skin but the solids is put on: the body and the belt are changed in place, and the
/// skin's accessories move from a hidden holder onto the fighter's bones.
class PartSkinApplier {
public:
    struct SkinPart {
        Ref<GameObject> part;
        Ref<GameObject> parent;  ///< The holder that it came from.
    };

    std::vector<CharactersSkin> table;  ///< In the order of the kind's ids.
    MeshPtr skinMesh;                   ///< If set, all of the kind share this body.
    MeshPtr beltFront;                  ///< These two are put back by `Undo`.
    MeshPtr beltBack;

    std::map<int, int> uniqueIdToIndexDictionary;
    std::vector<SkinPart> SkinParts;  ///< Of the latest dressing. In a round, earlier fighters keep theirs.

    /// The scene's applier of a kind; null for a kind that has no parts.
    static PartSkinApplier* Of(Item kind);
    static void UndoAll(const PartSkinApplier* except = nullptr);

    /// `skin` is a table position if `inMenu`, and otherwise a unique id. An unknown one is logged and left
    /// off.
    virtual void Apply(int skin, Brain& brain, bool inMenu);

    /// The first half of a dressing: material, mesh and belt.
    void ApplyBody(const CharactersSkin& row, const Brain& brain);
    /// The second: the accessories and, if `inMenu`, their outlines.
    void ApplyStuff(const CharactersSkin& row, Brain& brain, bool inMenu);

    /// Takes back the parts and the belt of the latest dressing.
    void Undo();

protected:
    virtual ~PartSkinApplier() = default;

    /// The object under which the models and their holders are kept.
    virtual GameObject& Store() const = 0;

    void MapIds(Item kind);
    /// `Apply` without undoing any other kind.
    void Dress(int skin, Brain& brain, bool inMenu);

private:
    const CharactersSkin* RowOf(int skin, bool byPosition) const;
    GameObject& ModelOf(const CharactersSkin& row) const;
    GameObject& StockedHolderOf(GameObject& fbx) const;

    void ApplyWithName(GameObject& Char, GameObject& fbx, bool freshList);
    static void MovePartToCharacter(GameObject& part, GameObject& Char, GameObject& fbx);
    void ReturnParts();

    Ref<MeshRenderer> beltFrontMeshFilter;
    Ref<MeshRenderer> beltBackMeshFilter;
};

/// Makes a `PartSkinApplier` its scene's manager of one kind.
template <class Self, Item kKind>
class PartSkinApplierOf : public QuarnUtility::Singleton<Self>, public PartSkinApplier {
public:
    static constexpr int kStartOrder = start_order::kSkinKinds;

    void OnStart() override { MapIds(kKind); }

private:
    GameObject& Store() const override { return this->Owner(); }
};

}  // namespace dustup
