#include "support/program.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace dustup {
namespace {

/// Runs a shell line and waits for it. Unlike `std::system`, the shell starts with every signal at its
/// default and none blocked, as from a terminal: this binary ignores the file-size signal, and a program that
/// inherited that would pass a test of it whether or not it sets the signal aside by itself.
int RunShell(const std::string& line) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t every;
    sigfillset(&every);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &every);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    pid_t child = 0;
    const int error =
        posix_spawn(&child, "/bin/sh", nullptr, &attributes, const_cast<char**>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::runtime_error(fmt::format("cannot start a shell: {}", std::strerror(error)));

    int status = 0;
    while (waitpid(child, &status, 0) == -1) {
        if (errno != EINTR) throw std::runtime_error(fmt::format("lost the shell: {}", std::strerror(errno)));
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

ProgramResult RunProgram(const std::string& command, const std::string& input) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const TempFolder folder;
    WriteFile(folder / "in", input);
    const std::string line = fmt::format("cd '{}' && PATH='{}':$PATH && {{ {}; }} <in >out 2>errors",
                                         (folder / "").string(), programs.string(), command);
    return {RunShell(line), ReadFile(folder / "out"), ReadFile(folder / "errors")};
}

testing::AssertionResult FailsWithOneLine(const ProgramResult& result, const std::string& text) {
    const bool oneLine = std::count(result.errors.begin(), result.errors.end(), '\n') == 1;
    if (result.status == EXIT_FAILURE && oneLine && result.errors.find(text) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "status " << result.status << ", and it said: " << result.errors;
}

}  // namespace dustup
