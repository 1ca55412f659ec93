#pragma once

namespace dustup {

/// Offers the toast and the exit, pause and new-game dialogs as resources.
void InstallDialogs();

}  // namespace dustup
