#include "engine/platform/platform_options.h"

#include <stdexcept>

namespace dustup {

std::filesystem::path ParseSavePath(std::string_view text) {
    if (text.empty())
        throw std::runtime_error("--save names no file, and the progress would be kept nowhere");
    return text;
}

}  // namespace dustup
