#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dustup {

/// The training dummy, whose parent object is the whole of it. It pays for three hard hits, on every visit.
class RoomDummyTarget : public Component {
public:
    int health = 3;
    bool CanBeHit = true;

    /// A hit at that point has counted. After the last it still stands as it was.
    Event<Vec3> Struck;

    void RecieveCollisionReport(Vec3 colPoint);

private:
    Routine MakeDummyHittable();
};

/// On the dummy's collider.
class RoomDummyTargetCollision : public Component, public ContactListener {
public:
    Ref<RoomDummyTarget> dummyTarget;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace dustup
