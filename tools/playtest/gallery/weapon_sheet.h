#pragma once

namespace dustup {

class Gallery;

/// A contact sheet of the weapons, as the shop shows them.
void ShowWeapons(Gallery& gallery);

}  // namespace dustup
