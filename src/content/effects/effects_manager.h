#pragma once

namespace dustup {

class Scene;
class VfxManager;

/// The effects and haptics that every scene with fighters needs. A map with explosives adds the blast to it,
/// and the room its debris and coins.
VfxManager& AddEffectsManager(Scene& scene);

}  // namespace dustup
