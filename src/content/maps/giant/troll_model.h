#pragma once

#include "engine/graphics/mesh.h"

namespace dustup::troll {

/// The giant with its club, skinned to `kBones`. It is made at first use.
const MeshPtr& SkinnedMesh();

}  // namespace dustup::troll
