#pragma once

namespace dustup {

class Scene;
class VfxManager;

/// The room's joystick, balances, countdown and ways out. The coins of `effects` fly to its counter.
void AddRoomHud(Scene& scene, VfxManager& effects);

}  // namespace dustup
