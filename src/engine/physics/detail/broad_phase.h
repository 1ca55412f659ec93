#pragma once

#include <span>
#include <vector>

#include "engine/physics/detail/collider_proxy.h"

namespace dustup {

/// Two colliders whose boxes overlap. `a` is the older.
struct Neighbours {
    uint64_t key;  ///< Both serials.
    ColliderProxy* a;
    ColliderProxy* b;
};

/// Finds the colliders that may touch, by sweeping their boxes along x. For the few hundred of a map that is
/// quicker than a tree, and it remembers no pairs, so a changed layer or body counts at once.
class BroadPhase {
public:
    void Add(ColliderProxy& proxy) { entries.push_back({.proxy = &proxy}); }
    void Remove(const ColliderProxy& proxy);

    /// Those whose layers meet and that are not of the same body, in the order of their keys.
    std::span<const Neighbours> FindNeighbours(std::span<const LayerMask> layersMet);

private:
    struct Entry {
        Bounds bounds;
        const RigidBody* body;
        int layer;
        ColliderProxy* proxy;
    };

    void SortEntries();

    std::vector<Entry> entries;  ///< By the left side of their boxes.
    std::vector<Neighbours> neighbours;
};

}  // namespace dustup
