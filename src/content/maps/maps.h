#pragma once

namespace dustup {

class Scene;

void BuildHospital(Scene& scene);

}  // namespace dustup
