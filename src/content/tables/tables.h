#pragma once

#include "engine/platform/data_table.h"

// Each of these checks a table from `assets/data`, throwing a `DataError` at the first fault, and offers its
// rows to the rules as resources.

namespace dustup {

void InstallCatalogue(const DataTable& skins, const DataTable& weapons);

/// The room's decorations.
void InstallDecorations(const DataTable& table);
void InstallUnlockLists(const DataTable& table);
void InstallMissions(const DataTable& table);
void InstallRivalNames(const DataTable& table);

}  // namespace dustup
