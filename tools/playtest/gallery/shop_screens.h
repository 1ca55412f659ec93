#pragma once

namespace dustup {

class Gallery;

/// Every tab of the skin shop, and the weapon shop, as a new player finds them.
void ShowShops(Gallery& gallery);

}  // namespace dustup
