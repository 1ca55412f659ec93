/*
 * Checks the path of a `--save` option and returns it unchanged, or throws the reason against it.
 */
#include "engine/platform/platform_options.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/save_file.h"

namespace dustup {

std::filesystem::path ParseSavePath(std::string_view text) {
    // `Prefs` takes an empty path to mean memory only.
    if (text.empty())
        throw std::runtime_error("--save names no file, and the progress would be kept nowhere");
    if (std::optional<std::string> why = SaveFile::WhyNoSaveAt(text))
        throw std::runtime_error(fmt::format("--save names {}", *why));
    return text;
}

}  // namespace dustup
