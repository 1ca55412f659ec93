#pragma once

namespace dustup {

class Scene;

void BuildHospital(Scene& scene);
void BuildF117(Scene& scene);
void BuildShip(Scene& scene);
void BuildSilo(Scene& scene);
void BuildLighthouse(Scene& scene);
void BuildAirbus(Scene& scene);
void BuildBalloon(Scene& scene);
void BuildIsland(Scene& scene);
void BuildTurbine(Scene& scene);

}  // namespace dustup
