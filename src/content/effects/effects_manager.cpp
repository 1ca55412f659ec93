/*
 * Gives a scene its `Vibration` and its `VfxManager`, and fills the manager's slots with pairs of
 * a name and a builder function. The stun builder wraps the plain one to cancel the manager's own
 * offset; the others are used as they are.
 */
#include "content/effects/effects_manager.h"

#include "content/effects/fight_effects.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/effects/vibration.h"

namespace dustup {
namespace {

/// Our stars circle the middle of the head.
void BuildStun(GameObject& top) { AddStunEffect(top).Owner().SetLocalPosition(-VfxManager::kStunOffset); }

}  // namespace

VfxManager& AddEffectsManager(Scene& scene) {
    scene.Add<Vibration>();
    VfxManager& manager = scene.Add<VfxManager>();
    manager.punchVfxObject = {"Punch", AddPunchEffect};
    manager.redHitVfx = {"Red hit", AddRedHitEffect};
    manager.stunVfxObject = {"Stun", BuildStun};
    manager.WeaponDestructionVfx = {"Weapon destruction", AddPoofEffect};
    return manager;
}

}  // namespace dustup
