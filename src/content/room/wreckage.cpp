/*
 * Breaks a mesh into its separate solids and throws them about as short-lived objects. Wreck asks
 * LargestSolids for the pieces, which FindIslands tells apart by shared corners, and Fling turns
 * each into an object with a Fragment on it. From then on the Fragment moves itself and destroys
 * its owner, so nobody has to keep track of it. The mesh that is wrecked is only read.
 */
#include "content/room/wreckage.h"

#include <map>
#include <numeric>

#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

// With eight chunks for a large solid, one wreck makes at most 72 fragments.
constexpr size_t kMostSolids = 9;
/// A solid that is larger goes as eight small likenesses of itself.
constexpr float kLargestVolume = 3.5f;
constexpr float kChunkScale = 0.36f;

/// Tumbles, bounces on the floor and shrinks away.
class Fragment : public Component {
public:
    explicit Fragment(Vec3 outwards) {
        Random& random = EffectRandom();
        // `outwards` is not normalised, so pieces from further out fly off faster.
        velocity = Flat(outwards) * 3.5f + random.InsideUnitSphere() * 4.f + kUp * random.Range(6.f, 13.f);
        axis = random.Direction();
        life = random.Range(0.9f, 1.5f);
    }

    void OnStart() override {
        // The piece is gone 1.2 to 1.8 seconds after it starts: its life, then 0.3 for shrinking.
        StartTween(kShrinkSeconds).After(life).ScaleTo(Vec3(0.01f)).With(Ease::InBack).OnComplete([this] {
            Owner().Destroy();
        });
    }

    void Update() override {
        velocity.y -= kGravity * Time::Delta();
        Owner().Translate(velocity * Time::Delta());
        // The spin follows the level speed, 180 degrees a second at a speed of 2, so it dies down
        // as the piece skids to a halt.
        Owner().Rotate(axis, kDegreesAUnit * glm::length(Flat(velocity)) * Time::Delta());
        if (Position().y > kRestHeight) return;

        Owner().SetPosition(WithY(Position(), kRestHeight));
        // The absolute value makes the piece leave the floor upwards whichever way it was going: a
        // fall at 10 comes back as a rise at 4. Each touch also keeps just 0.6 of the level speed.
        velocity = WithY(velocity * kSkid, std::abs(velocity.y) * kBounce);
    }

private:
    static constexpr float kGravity = 38;
    static constexpr float kBounce = 0.4f;
    static constexpr float kSkid = 0.6f;
    static constexpr float kRestHeight = 0.3f;
    static constexpr float kDegreesAUnit = 90;
    static constexpr float kShrinkSeconds = 0.3f;

    Vec3 velocity;
    Vec3 axis;
    float life;
};

// The volume of the bounding box, not of the solid: a ball of radius 0.72 counts as about 2.99 and
// flies whole, while one of radius 0.8 counts as about 4.1 and is broken up.
float VolumeOf(const Mesh& mesh) {
    const Vec3 size = mesh.LocalBounds().Size();
    return size.x * size.y * size.z;
}

/// For each vertex, a number that it shares with all that it is joined to by triangles or by position.
std::vector<uint32_t> FindIslands(const Mesh& mesh) {
    std::vector<uint32_t> leader(mesh.vertices.size());
    std::iota(leader.begin(), leader.end(), 0);
    // A union-find: the leaders form chains that end in a vertex leading itself, and each search
    // shortens the chain it walks.
    const auto find = [&](uint32_t vertex) {
        while (leader[vertex] != vertex) vertex = leader[vertex] = leader[leader[vertex]];
        return vertex;
    };
    const auto join = [&](uint32_t a, uint32_t b) { leader[find(a)] = find(b); };

    std::map<std::array<float, 3>, uint32_t> firstAt;
    for (uint32_t i = 0; i < leader.size(); ++i) {
        const Vec3 at = mesh.vertices[i].position;
        // `insert` gives back the earlier entry if the position is taken, so vertices at exactly
        // the same place are joined. Without this, a solid whose faces have vertices of their own
        // would fall apart into faces.
        join(i, firstAt.insert({{at.x, at.y, at.z}, i}).first->second);
    }
    // Joins each corner to the first of its triangle: index 7 goes with index 6.
    for (size_t i = 0; i < mesh.indices.size(); ++i) join(mesh.indices[i], mesh.indices[i - i % 3]);
    // Until now an entry may name a vertex part of the way up; afterwards equal numbers mean the
    // same island.
    for (uint32_t i = 0; i < leader.size(); ++i) leader[i] = find(i);
    return leader;
}

std::vector<MeshPtr> LargestSolids(const Mesh& mesh) {
    const std::vector<uint32_t> islands = FindIslands(mesh);
    std::map<uint32_t, std::shared_ptr<Mesh>> byIsland;
    std::vector<MeshPtr> solids;
    // The three corners of a triangle are in one island, so they land in the same solid in their
    // old order. A vertex is copied for each index that uses it, which keeps the new indices a
    // plain count.
    for (const uint32_t index : mesh.indices) {
        std::shared_ptr<Mesh>& solid = byIsland[islands[index]];
        if (!solid) solids.push_back(solid = std::make_shared<Mesh>());
        solid->indices.push_back(static_cast<uint32_t>(solid->vertices.size()));
        solid->vertices.push_back(mesh.vertices[index]);
    }

    // Drops flat pieces that lie square to an axis, as their boxes have no volume.
    std::erase_if(solids, [](const MeshPtr& solid) { return VolumeOf(*solid) <= 0; });
    std::stable_sort(solids.begin(), solids.end(),
                     [](const MeshPtr& a, const MeshPtr& b) { return VolumeOf(*a) > VolumeOf(*b); });
    solids.resize(std::min(solids.size(), kMostSolids));
    return solids;
}

void Fling(const GameObject& whole, const MeshPtr& solid, Vec3 from, float scale) {
    const Vec3 start = whole.WorldTransform().ToWorld(from);
    GameObject& fragment = ActiveScene().Create("Fragment", start, whole.Rotation());
    fragment.SetLocalScale(Vec3(scale));
    // Shifted so that the solid's centre is at the fragment's origin, about which it spins and
    // shrinks.
    fragment.CreateChild("Looks", -solid->LocalBounds().Center()).Add<MeshRenderer>(solid).castShadows =
        false;
    fragment.Add<Fragment>(start - whole.Position());
}

}  // namespace

void Wreck(const MeshRenderer& whole) {
    SoundManager::instance->PlayRandomWeaponHit(whole.Position());
    for (const MeshPtr& solid : LargestSolids(*whole.mesh)) {
        const Bounds bounds = solid->LocalBounds();
        if (VolumeOf(*solid) <= kLargestVolume) {
            Fling(whole.Owner(), solid, bounds.Center(), 1);
            continue;
        }
        for (int octant = 0; octant < 8; ++octant) {
            // Gives -0.5 or 0.5 on each axis, so a copy starts in the middle of its eighth of the
            // box. Octant 5, for one, is (0.5, -0.5, 0.5).
            const Vec3 side = Vec3(octant % 2, octant / 2 % 2, octant / 4) - 0.5f;
            Fling(whole.Owner(), solid, bounds.Center() + side * bounds.Size() / 2.f, kChunkScale);
        }
    }
}

}  // namespace dustup
