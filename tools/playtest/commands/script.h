#pragma once

#include <istream>
#include <ostream>

namespace dustup {

class GameDriver;

/// Carries out one command a line as the lines arrive, until they end or the game quits. Blank lines and
/// those that start with # are skipped. A line that is malformed or cannot be carried out throws, naming its
/// number.
void RunScript(GameDriver& driver, std::istream& lines, std::ostream& out);

}  // namespace dustup
