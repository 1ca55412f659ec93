/*
 * Looks up a fighter's flames and sparks, and starts or stops them as a pair. The object needs a
 * parent and a first child before OnCreate runs, as both are used there untested.
 */
#include "game/presentation/effects/burn_vfx_setup.h"

#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"

namespace dustup {

void BurnVfxSetup::OnCreate() {
    flames = Require<ParticleEffect>();
    sparks = Owner().Child(0).Require<ParticleEffect>();
    flames->emitFrom = Owner().Parent()->GetInChildren<SkinnedMeshRenderer>();
    PutOut();
}

void BurnVfxSetup::PlayFireBurningVfx() {
    flames->Play();
    sparks->Play();
}

void BurnVfxSetup::PutOut() {
    flames->Stop();
    sparks->Stop();
}

}  // namespace dustup
