#pragma once

#include "engine/physics/contact_listener.h"
#include "game/fighters/combat/monster_prop.h"

namespace dustup {

/// A weapon. Held, it hurts every other fighter that it touches, until it breaks.
class LightObjectPhysics : public MonsterProp, public ContactListener {
public:
    int id = 0;  ///< In the catalogue.
    int hitsToGetDestroyed = 4;
    int hitsCounter = 0;
    bool isBomb = false;  ///< A bomb is carried like a weapon, but never strikes.

    void DestroyWeapon() override;

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Strike(Brain& victim, const Collision& collision);
    void Break();
};

}  // namespace dustup
