#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/physics_layer.h"

namespace dustup {

/// Whatever on the `Player` layer hits it loses its collider for good.
class ColliderRemover : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.other.Owner().Layer() == PhysicsLayer::Instance().Player) collision.other.Destroy();
    }
};

}  // namespace dustup
