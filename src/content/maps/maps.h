#pragma once

namespace dustup {

class Scene;

void BuildHospital(Scene& scene);
void BuildF117(Scene& scene);
void BuildSilo(Scene& scene);
void BuildAirbus(Scene& scene);
void BuildBalloon(Scene& scene);

}  // namespace dustup
