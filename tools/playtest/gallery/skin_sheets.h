#pragma once

namespace dustup {

class Gallery;

/// A contact sheet of each kind of skin from the front and from behind, the portraits, and the moods.
void ShowSkins(Gallery& gallery);

}  // namespace dustup
