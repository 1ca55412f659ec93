/*
 * Refreshes every proxy's box, layer and body, sorts the boxes by their left side, and sweeps
 * along x for overlaps. The pairs are then sorted by key, an order that does not depend on where
 * things are and that `ContactPairs` relies on to match them with the last step's.
 */
#include "engine/physics/detail/broad_phase.h"

#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

/// Boxes are grown by this much, so that a resting contact survives a tremor.
constexpr float kReach = 0.02f;

Neighbours Paired(ColliderProxy* a, ColliderProxy* b) {
    if (a->serial > b->serial) std::swap(a, b);
    // The older serial fills the upper half, so serials 7 and 3 give 3 << 32 | 7 whichever comes
    // first.
    return {uint64_t{a->serial} << 32 | b->serial, a, b};
}

}  // namespace

void BroadPhase::Remove(const ColliderProxy& proxy) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.proxy == &proxy; });
}

std::span<const Neighbours> BroadPhase::FindNeighbours(std::span<const LayerMask> layersMet) {
    for (Entry& entry : entries) {
        ColliderProxy& proxy = *entry.proxy;
        entry = {proxy.bounds.Grown(kReach), proxy.body, proxy.collider.Owner().Layer(), &proxy};
    }
    SortEntries();

    neighbours.clear();
    for (auto left = entries.begin(); left != entries.end(); ++left) {
        const LayerMask met = layersMet[left->layer];
        // Entries are sorted by `min.x`, so the first that starts beyond the left box ends its
        // search.
        for (auto right = left + 1; right != entries.end() && right->bounds.min.x <= left->bounds.max.x;
             ++right) {
            // Two colliders without a body compare equal here, so ground never pairs with ground.
            // Only the left one's mask is asked, so the masks must be symmetric.
            if (left->body != right->body && met.Has(right->layer) && left->bounds.Overlaps(right->bounds))
                neighbours.push_back(Paired(left->proxy, right->proxy));
        }
    }
    std::sort(neighbours.begin(), neighbours.end(), [](auto& a, auto& b) { return a.key < b.key; });
    return neighbours;
}

/// An insertion sort, since little changes from one step to the next.
void BroadPhase::SortEntries() {
    for (size_t next = 1; next < entries.size(); ++next) {
        for (size_t i = next; i > 0 && entries[i].bounds.min.x < entries[i - 1].bounds.min.x; --i)
            std::swap(entries[i], entries[i - 1]);
    }
}

}  // namespace dustup
