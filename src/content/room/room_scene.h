#pragma once

namespace dustup {

class Scene;

/// The office in which the player smashes the decorations that goin has bought.
void BuildRoomScene(Scene& scene);

}  // namespace dustup
