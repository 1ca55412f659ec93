/*
 * Adds an enabled light's raw pointer to the live stage's list, and erases it when disabled.
 */
#include "engine/graphics/lighting/point_light.h"

#include "engine/graphics/renderer.h"

namespace dustup {

void PointLight::OnEnable() { Renderer::Get().LiveStage().lights.push_back(this); }

void PointLight::OnDisable() { std::erase(Renderer::Get().LiveStage().lights, this); }

}  // namespace dustup
