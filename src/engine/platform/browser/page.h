#pragma once

#include <emscripten/val.h>

namespace dustup {

/// The object that site/page.js offers the game.
inline emscripten::val Page() { return emscripten::val::module_property("page"); }

}  // namespace dustup
