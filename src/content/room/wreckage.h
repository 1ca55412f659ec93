#pragma once

namespace dustup {

class MeshRenderer;

/// Sends the solids that a mesh is made of flying, with a crash. They are only for show, and soon shrink
/// away.
void Wreck(const MeshRenderer& whole);

}  // namespace dustup
