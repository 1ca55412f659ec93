/*
 * Declares the command line to CLI11 and turns it into `LaunchOptions`, whose fields the option
 * callbacks fill while `app.parse` runs.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include "engine/platform/platform_options.h"
#include "version.h"

namespace dustup {

std::optional<LaunchOptions> LaunchOptions::Parse(int argc, char** argv) {
    LaunchOptions options;
    CLI::App app("Dustup, a ragdoll brawler. The mouse is your finger, and Escape is the back key.",
                 "dustup");
    app.set_version_flag("--version", std::string("Dustup ") + kVersion);
    // A custom parser runs for each given value; without the option `savePath` stays empty and the
    // caller picks a default.
    app.add_option_function<std::string>(
           "--save", [&](const std::string& path) { options.savePath = ParseSavePath(path); },
           "Keep the progress in this file, not in the user's folder")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { options.size = PixelSize::Parse(size); },
           "The window's size; 540x960 or as much as fits")
        ->type_name("WxH");
    app.add_flag("--dev", options.developer, "Show the developer's buttons");
    app.add_flag("--verbose", options.verbose, "Log what the game is doing");

    try {
        // Help and version requests arrive as `Success` exceptions, which `exit` prints. Real
        // parse errors are of other types, so they pass through to the caller.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    return options;
}

}  // namespace dustup
