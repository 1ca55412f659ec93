#pragma once

namespace dustup {

class Gallery;

/// The home screen and what opens from it, the HUD, the pause dialog, the revive offer and the video card.
void ShowRoundScreens(Gallery& gallery);

}  // namespace dustup
