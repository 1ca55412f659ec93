/*
 * Checks the include lines of a source tree against a layering rule. The rule works on two strings
 * alone, the including file's path relative to the tree and the raw line, so one test can pin it
 * with made-up paths and the other can apply it to the real files. A path's place in the storey
 * table decides which project headers it may include, and checks on folder and extension decide
 * about libraries and details.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/lists.h"

namespace dustup {
namespace {

namespace fs = std::filesystem;

/// From the bottom up. A file may include its own storey and those before it.
constexpr std::string_view kStoreys[] = {
    "engine/base/",       "engine/scene/",
    "engine/platform/",   "engine/audio/",
    "engine/animation/",  "engine/physics/",
    "engine/navigation/", "engine/ragdoll/",
    "engine/graphics/",   "engine/ui/",
    "engine/engine.",     "game/",
    "content/",           "app/",
};

int StoreyOf(std::string_view path) {
    // The index is the height: "engine/engine.h" gets 10, above the other engine folders and below
    // "game/" at 11.
    for (int storey = 0; storey < Count(kStoreys); ++storey) {
        if (path.starts_with(kStoreys[storey])) return storey;
    }
    return -1;
}

bool IsThirdParty(std::string_view header) {
    // A name with neither dot nor slash, such as `vector`, counts as standard, so `math.h` would
    // count as third party.
    const bool standard =
        header.find_first_of("./") == std::string_view::npos || header.starts_with("experimental/");
    return !standard && !header.starts_with("glm/") && !header.starts_with("fmt/");
}

/// Whether a header is only for the sources of its own engine folder.
bool IsDetail(std::string_view path) {
    return path.find("/detail/") != path.npos || path.find("/browser/") != path.npos;
}

/// What is wrong with one `#include` line of a file under src/, or nothing.
std::string FaultOf(std::string_view file, std::string_view line) {
    // The line must hold a delimiter, or `line[open]` below reads out of range; the caller filters
    // for that.
    const size_t open = line.find_first_of("<\"");
    const std::string_view header = line.substr(open + 1, line.find_first_of(">\"", open + 1) - open - 1);
    const bool isPrivate = file.ends_with(".cpp") || IsDetail(file);

    if (line[open] == '<') {
        const bool mayWrap = isPrivate && (file.starts_with("engine/") || file.starts_with("app/"));
        return IsThirdParty(header) && !mayWrap ? "a library leaks out of the engine" : "";
    }
    if (header == "version.h") return "";
    // This has to come before the comparison below: -1 is lower than every storey, so an unknown
    // header would pass as pointing down.
    if (StoreyOf(header) < 0 || StoreyOf(file) < 0) return "it is on no floor";
    if (StoreyOf(header) > StoreyOf(file)) return "it points up";
    if (IsDetail(header) && StoreyOf(header) != StoreyOf(file)) return "it is another folder's detail";
    return "";
}

TEST(Floors, TheRuleTellsGoodIncludesFromBad) {
    EXPECT_EQ(FaultOf("game/core/a.h", R"(#include "engine/ui/text.h")"), "");
    EXPECT_EQ(FaultOf("engine/physics/a.cpp", "#include <btBulletDynamicsCommon.h>"), "");

    EXPECT_NE(FaultOf("engine/ui/a.cpp", R"(#include "game/core/data.h")"), "");
    EXPECT_NE(FaultOf("game/core/a.cpp", R"(#include "content/layers.h")"), "");
    EXPECT_NE(FaultOf("engine/scene/a.cpp", R"(#include "engine/physics/joint.h")"), "");
    EXPECT_NE(FaultOf("game/a.cpp", R"(#include "../content/layers.h")"), "");
    EXPECT_NE(FaultOf("engine/physics/a.h", "#include <btBulletDynamicsCommon.h>"), "");
    EXPECT_NE(FaultOf("content/a.cpp", "#include <SDL.h>"), "");
}

TEST(Floors, EveryIncludePointsDown) {
    const fs::path sources = DUSTUP_SOURCE_FOLDER;
    int includes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string file = entry.path().lexically_relative(sources).generic_string();
        std::ifstream text(entry.path());
        // The walk yields folders too, so the entry's kind is tested before a line is read.
        for (std::string line; entry.is_regular_file() && std::getline(text, line);) {
            if (!line.starts_with("#include <") && !line.starts_with("#include \"")) continue;
            ++includes;
            EXPECT_EQ(FaultOf(file, line), "") << file << ": " << line;
        }
    }
    // Without this, a wrong or empty folder would pass with nothing checked.
    EXPECT_GT(includes, 0);
}

}  // namespace

}  // namespace dustup
