#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

/// Gives a body that enters it a small kick upwards, and then rests.
class FreeJump : public Component, public ContactListener {
public:
    bool activated = false;

    void Deactivate() { activated = false; }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dustup
