#include <gmock/gmock.h>

#include "support/program.h"

namespace dustup {
namespace {

using testing::HasSubstr;

TEST(Playtest, ABadCommandLineIsRefusedInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"playtest", "subcommand"},
        {"playtest dance", "dance"},
        {"playtest script - --fast", "--fast"},
        {"playtest script - --seed -1", "--seed"},
        {"playtest script - --now noon", "--now"},
        {"playtest script - --videos maybe", "--videos"},
        {"playtest script missing.txt", "missing.txt"},
        {"playtest script /dev/zero", "line 1: the line is longer than"},
        {"playtest round", "--map"},
        {"playtest round --map 25", "--map"},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(FailsWithOneLine(RunProgram(each.first), each.second)) << each.first;
}

TEST(Playtest, ABadScriptLineEndsTheRunAfterTheLinesBeforeIt) {
    const ProgramResult result = RunProgram("playtest script -", "# A comment\n\nstate\r\njump\nstate\n");
    EXPECT_TRUE(FailsWithOneLine(result, "line 4: there is no command 'jump'"));
    EXPECT_THAT(result.output, testing::MatchesRegex("\\{\"scene\": \"Level_1_Hospital\"[^\n]*\\}\n"));
}

TEST(Playtest, ADamagedSaveIsReportedAndThePictureIsStillTaken) {
    const ProgramResult result = RunProgram(
        "echo rubbish >s.db; playtest script - --save s.db --size 90x160 && ls . new", "shot new/home.png\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr("damaged"));
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("s.db.damaged-1"), HasSubstr("home.png")));
}

}  // namespace
}  // namespace dustup
