#include "engine/base/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace dustup {

std::string AssetPath(std::string_view name) {
    // Where the program's own place cannot be told, this comes out relative to the working directory.
    static const std::filesystem::path folder = [] {
        std::error_code unknown;
        return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "assets";
    }();
    return (folder / name).string();
}

std::string ReadAsset(std::string_view name) {
    const std::string path = AssetPath(name);
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path));

    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace dustup
