/*
 * Collects the rigid meshes below an object, appends each to the batch that shares its key, and
 * then adds one renderer per batch. Vertices are moved into the root's space on the way.
 */
#include "engine/graphics/drawables/static_batch.h"

#include <algorithm>

#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/stage.h"
#include "engine/scene/component.h"

namespace dustup {
namespace {

/// What two meshes must share to be one draw. Patterns cost every pixel of a draw, so they keep to
/// themselves.
struct BatchKey {
    MaterialPtr material;
    bool castShadows;
    bool receiveShadows;
    bool patterned;
    bool wavy;

    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    Mesh mesh;
};

// The reference lasts only until the next new batch, which may move the vector's contents, so use
// it at once.
Mesh& BatchFor(std::vector<Batch>& batches, const Drawable& part) {
    const Mesh::Traits& traits = part.mesh->GetTraits();
    const BatchKey key{part.material, part.castShadows, part.receiveShadows, traits.patterned, traits.wavy};
    const auto found =
        std::find_if(batches.begin(), batches.end(), [&](const Batch& b) { return b.key == key; });
    if (found != batches.end()) return found->mesh;
    batches.push_back({key, {}});
    return batches.back().mesh;
}

}  // namespace

void BatchStatic(GameObject& root) {
    // This list is separate from the live stage's, from which a drawable erases itself when
    // disabled, so the loop below can disable parts as it goes.
    Stage parts;
    parts.Gather(root);
    const Mat4 toRoot = glm::inverse(root.DrawMatrix());

    std::vector<Batch> batches;
    for (Drawable* part : parts.drawables) {
        // Skinned meshes and lines are not MeshRenderers and stay as they are.
        if (!dynamic_cast<MeshRenderer*>(part) || !part->mesh || !part->mesh->splits.empty()) continue;
        // The placement includes the part's `drawnOffset`, which is thereby fixed into the
        // vertices.
        BatchFor(batches, *part).Append(*part->mesh, toRoot * part->Placement());
        part->SetEnabled(false);
    }
    for (Batch& batch : batches) {
        auto& renderer = root.CreateChild("Batch").Add<MeshRenderer>(
            std::make_shared<const Mesh>(std::move(batch.mesh)), batch.key.material);
        renderer.castShadows = batch.key.castShadows;
        renderer.receiveShadows = batch.key.receiveShadows;
    }
}

}  // namespace dustup
