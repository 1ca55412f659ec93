#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

class Brain;

/// Takes hold of each fighter that enters, once, and floats it to a point. Whatever waits there does the
/// rest.
class CaptureTweenTrigger : public Component, public ContactListener {
public:
    Ref<GameObject> point;
    Vec3 scale = kOne;  ///< The fighter's, when it arrives.
    float speed = 1;    ///< The seconds that it takes.
    Ease moveEase = Ease::InOutQuad;
    Ease scaleEase = Ease::InOutQuad;

    RefList<Brain> triggeredBrainsList;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dustup
