#pragma once

namespace dustup {

class GameObject;

/// Merges the mesh renderers below `root` into as few as their materials allow, as new children of `root`,
/// and disables the originals. The batch moves with `root`, but its parts no longer follow their own objects.
/// Inactive objects, and renderers with several materials, are left alone; property blocks are dropped.
void BatchStatic(GameObject& root);

}  // namespace dustup
