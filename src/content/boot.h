#pragma once

namespace dustup {

struct BootOptions {
    bool testButtons = false;  ///< Shows the developers' controls.
};

/// Installs all of the game's content in a fresh `Engine`, whose next frame then wakes the boot scene.
/// Throws a `DataError` if a table is malformed.
void BootGame(const BootOptions& options = {});

}  // namespace dustup
