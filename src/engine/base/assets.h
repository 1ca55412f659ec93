#pragma once

#include <string>
#include <string_view>

namespace dustup {

/// Where an asset such as "sprites/coin.svg" lies: in the `assets` folder beside the program.
std::string AssetPath(std::string_view name);

/// An asset's bytes. Throws, naming the file, if it cannot be read.
std::string ReadAsset(std::string_view name);

}  // namespace dustup
