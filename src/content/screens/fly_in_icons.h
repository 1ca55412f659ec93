#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// The `parent` of a fly-in's `IconSet`: a point in the middle of `source` that holds hidden copies of an
/// icon.
GameObject& AddFlyInIcons(kit::Under source, std::string_view icon);

/// The `target` for a counter made by `kit::AddCounter`: its icon.
inline GameObject& IconOfCounter(const Text& counter) { return counter.Owner().Parent()->Child(0); }

}  // namespace dustup
