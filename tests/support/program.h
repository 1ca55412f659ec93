#pragma once

#include <string>

#include <gtest/gtest.h>

namespace dustup {

struct ProgramResult {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a shell command in which `dustup` and `playtest` are the programs of this build, started as from a
/// terminal, with every signal at its default. Its status is that of the shell: 128 and the signal's number
/// for a command that a signal ended.
ProgramResult RunProgram(const std::string& command, const std::string& input = "");

/// Whether it failed by itself, with one line on standard error that contains `text`.
testing::AssertionResult FailsWithOneLine(const ProgramResult& result, const std::string& text);

}  // namespace dustup
