#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/detail/broad_phase.h"
#include "engine/physics/detail/solver.h"

namespace dustup {

/// Keeps each pair of neighbours from step to step: finds whether they touch, and tells the listeners.
class ContactPairs {
public:
    ContactPairs();
    ~ContactPairs();

    /// Comes before the solve, so that the velocities it records are those of the approach.
    void Update(std::span<const Neighbours> neighbours, std::span<Joint* const> joints);

    /// The contacts that the last update found for the solver.
    std::span<const PressingContact> Pressing() const { return pressing; }

    void Report();
    void ReportExits();

    /// Ends a collider's pairs. It may be called while they are being reported.
    void Remove(const ColliderProxy& proxy);

private:
    enum class Kind { None, Trigger, Ghost, Solid };
    enum class Phase { Enter, Stay, Exit };

    /// A contact as `a` sees it.
    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        bool isTrigger = false;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    struct Pair : Neighbours {
        btCollisionAlgorithm* algorithm = nullptr;  ///< Once it has been solid. It owns the contact points.
        Touch touch;
        bool touching = false;
        bool entered = false;  ///< The listeners have been told, and are owed an exit.
    };

    static Kind KindOf(const Neighbours& pair, std::span<Joint* const> joints);
    static void Tell(const Touch& touch, Phase phase);
    static void TellOneSide(const Collision& collision, bool isTrigger, Phase phase);

    void Examine(Pair& pair, Kind kind);
    std::optional<ShapeGap> FindPressure(Pair& pair);
    void Part(Pair& pair);
    void Release(Pair& pair);

    btDefaultCollisionConfiguration algorithms;
    btCollisionDispatcher dispatcher;

    std::vector<Pair> pairs;  ///< In the order of their keys.
    std::vector<Pair> previous;
    std::vector<PressingContact> pressing;
    std::vector<Touch> exits;
};

}  // namespace dustup
