/*
 * Walks the mesh renderers below an object and gives fine costume pieces a thin outline and head
 * pieces a wide one. The two entry points differ in where the walk starts and in which parent name
 * marks a head piece.
 */
#include "game/presentation/effects/outline_remover.h"

#include "engine/base/lists.h"
#include "engine/graphics/drawables/mesh_renderer.h"

namespace dustup {
namespace {

constexpr std::array kFinePieces{OutlineRemover::kFeelers, OutlineRemover::kMothWings,
                                 OutlineRemover::kChopsticks};
constexpr float kFineOutline = 0.3f;
constexpr float kHeadPieceOutline = 6;

bool NameHas(const GameObject* object, std::string_view word) {
    // Matches any part of the name, with case: "hat" is found in "tophat" but not in "Hat".
    return object && object->name.find(word) != std::string::npos;
}

void SetOutline(MeshRenderer& renderer, float width) {
    // Clearing the block first drops any other override it held, leaving the outline width alone.
    renderer.block = {};
    renderer.block.SetFloat("_OtlWidth", width);
}

void SetOutlines(GameObject& top, std::string_view holder) {
    top.ForEachInChildren<MeshRenderer>([holder](MeshRenderer& renderer) {
        const GameObject& piece = renderer.Owner();
        // Fine pieces are tested first and by their whole name, so feelers on a hat get 0.3 and
        // not 6. Beards, and pieces under other parents, keep their width.
        if (Contains(kFinePieces, piece.name)) {
            SetOutline(renderer, kFineOutline);
        } else if (NameHas(piece.Parent(), holder) && !NameHas(&piece, "beard")) {
            SetOutline(renderer, kHeadPieceOutline);
        }
    });
}

}  // namespace

void OutlineRemover::ReduceOutLineWidth(GameObject& brain) { SetOutlines(brain.Root(), "hat"); }

void OutlineRemover::ReduceShopOutLineWidth(GameObject& brain) { SetOutlines(brain, "Head"); }

}  // namespace dustup
