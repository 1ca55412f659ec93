/*
 * Declares the functions that each build one map into a scene the caller provides.
 */
#pragma once

namespace dustup {

// A forward declaration is enough for references, so including this header does not pull in the
// engine's scene code.
class Scene;

void BuildHospital(Scene& scene);
void BuildTennis(Scene& scene);
void BuildStadium(Scene& scene);
void BuildBasketball(Scene& scene);
void BuildApartment(Scene& scene);
void BuildTrain(Scene& scene);
void BuildTruck(Scene& scene);
void BuildF117(Scene& scene);
void BuildCranes(Scene& scene);
void BuildShip(Scene& scene);
void BuildSilo(Scene& scene);
void BuildLighthouse(Scene& scene);
void BuildAirbus(Scene& scene);
void BuildBalloon(Scene& scene);
void BuildCarousel(Scene& scene);
void BuildTower(Scene& scene);
void BuildIsland(Scene& scene);
void BuildTurbine(Scene& scene);
void BuildGiant(Scene& scene);
void BuildWW2(Scene& scene);
void BuildStronghold(Scene& scene);
void BuildShuttle(Scene& scene);
void BuildDungeon(Scene& scene);
void BuildHighway(Scene& scene);

}  // namespace dustup
