/*
 * Registers an enabled atmosphere with the live stage as a raw pointer, and erases it when
 * disabled.
 */
#include "engine/graphics/lighting/atmosphere.h"

#include "engine/graphics/renderer.h"

namespace dustup {

void Atmosphere::OnEnable() { Renderer::Get().LiveStage().atmospheres.push_back(this); }

void Atmosphere::OnDisable() { std::erase(Renderer::Get().LiveStage().atmospheres, this); }

}  // namespace dustup
