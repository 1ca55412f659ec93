#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

/// Scrolling ground that takes away the fighters and weapons that fall on it. It kills nobody: the `Death`
/// layer does that.
class FallenCollector : public Component, public ContactListener {
public:
    RefList<GameObject> fallenBrains;  ///< The roots of the fighters taken so far.

protected:
    void Collect(const Collider& fallen, GameObject* carrier);
};

/// The ground under the train.
class TrailSubgradeDeathTrigger : public FallenCollector {
public:
    void OnTriggerEnter(Collider& other) override { Collect(other, &Owner()); }
};

/// The road under the trucks. Its parent is what scrolls.
class Roads : public FallenCollector {
public:
    void OnCollisionEnter(const Collision& collision) override { Collect(collision.other, Owner().Parent()); }
};

}  // namespace dustup
