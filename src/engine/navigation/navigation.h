#pragma once

#include <vector>

#include "engine/base/subsystem.h"

namespace dustup {

class NavAgent;
class NavMesh;

/// Lets the agents find the scene's mesh and each other.
class Navigation : public Subsystem<Navigation> {
public:
    const NavMesh* mesh = nullptr;  ///< Of the `NavSurface` that is switched on, if any.
    std::vector<NavAgent*> agents;  ///< Those that are switched on, oldest first.
};

}  // namespace dustup
