#pragma once

namespace dustup {

class Gallery;

/// The home board, and each panel that comes up between the first rounds.
void ShowBetweenRounds(Gallery& gallery);

}  // namespace dustup
