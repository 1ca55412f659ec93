#pragma once

namespace dustup {

class Gallery;

/// The home board, and each panel that comes up between the first rounds.
void ShowBetweenRounds(Gallery& gallery);
/// The plain result panel, a weapon claim, a lost round's board, and the win that finishes the game.
void ShowEndings(Gallery& gallery);

}  // namespace dustup
