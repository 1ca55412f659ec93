#pragma once

#include "engine/base/guard.h"
#include "engine/physics/collider.h"

namespace dustup {

/// Two solid colliders touching, as one of them sees it. It is good only during the callback.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Away from the other.
    Vec3 relativeVelocity;  ///< The other's less its own, as they were before they pushed each other.
};

/// A mix-in for components. While it is live it hears of the contacts of its object's colliders, and of all
/// those that belong to its object's body.
///
/// The calls come after each physics step, exits first, in an order that is the same on every run. They may
/// add, move, switch off and destroy anything. A collider that is switched off or destroyed exits too.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// A joint on this object has broken, and is destroyed.
    virtual void OnJointBreak() {}

    /// Calls `tell(ContactListener&)` for each live listener on an object.
    static void TellAll(const GameObject& object, auto tell) {
        object.ForEach<Component>([&](Component& component) {
            ContactListener* listener = component.As<ContactListener>();
            if (listener && component.IsLive()) Guarded(component.TypeName(), [&] { tell(*listener); });
        });
    }

protected:
    ~ContactListener() = default;
};

}  // namespace dustup
