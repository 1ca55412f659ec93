#include "support/program.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace dustup {

ProgramResult RunProgram(const std::string& command, const std::string& input) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const TempFolder folder;
    WriteFile(folder / "in", input);
    const std::string line = fmt::format("cd '{}' && PATH='{}':$PATH && {{ {}; }} <in >out 2>errors",
                                         (folder / "").string(), programs.string(), command);
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), ReadFile(folder / "out"), ReadFile(folder / "errors")};
}

testing::AssertionResult FailsWithOneLine(const ProgramResult& result, const std::string& text) {
    const bool oneLine = std::count(result.errors.begin(), result.errors.end(), '\n') == 1;
    if (result.status == EXIT_FAILURE && oneLine && result.errors.find(text) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "status " << result.status << ", and it said: " << result.errors;
}

}  // namespace dustup
