#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

class Brain;

/// A trigger over a moving roof. The fighters and loose weapons that land in it ride along from then on, as
/// children of its carrier object, until another roof takes them.
class CarryingRoof : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

protected:
    /// It must not be scaled.
    virtual GameObject& Carrier() const = 0;
    virtual void OnLanding(Brain& fighter) = 0;
};

/// The roof of a wagon or a container.
class WagonRoof : public CarryingRoof {
public:
    int RoofIndex = 0;
    Ref<GameObject> parentTarget;  ///< The carrier.

private:
    GameObject& Carrier() const override { return *parentTarget; }
    void OnLanding(Brain& fighter) override;
};

}  // namespace dustup
