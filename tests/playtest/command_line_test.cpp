/*
 * Runs the playtest program through a shell, as a user would, and checks its exit status, output
 * and error text. The cases go from refused arguments and script lines to saves and pictures that
 * cannot be read or written. Scripts reach the program on standard input, which is what the `-`
 * argument asks for.
 */
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/program.h"

namespace dustup {
namespace {

using testing::HasSubstr;

TEST(Playtest, ABadCommandLineIsRefusedInOneLine) {
    const std::string longName(255, 'n');
    // Each folder name has 200 characters, under the limit of 234 for a name, so only the whole
    // path is too long: 3 * 200 + 2 slashes + 5 for "/s.db" = 607.
    const std::string longPath = fmt::format("{0}/{0}/{0}/s.db", std::string(200, 'd'));
    // Each command is paired with a fragment its one line of error must hold. /dev/zero never ends
    // a line, so the program has to give up at a length limit instead of reading on.
    const std::pair<std::string, const char*> cases[] = {
        {"playtest", "subcommand"},
        {"playtest dance", "dance"},
        {"playtest script - --fast", "--fast"},
        {"playtest script - --seed -1", "--seed"},
        {"playtest script - --now noon", "--now"},
        {"playtest script - --videos maybe", "--videos"},
        {"playtest script - --save ''", "--save names no file"},
        {"playtest script - --save " + longName, "a save's name may be at most 234"},
        {"playtest script - --save " + longPath, "--save names a path of 6"},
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
    // The `&&` lists the folders only if the program succeeded. The listing shows both the renamed
    // save and the picture.
    const ProgramResult result = RunProgram(
        "echo rubbish >s.db; playtest script - --save s.db --size 90x160 && ls . new", "shot new/home.png\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr("damaged"));
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("s.db.damaged-1"), HasSubstr("home.png")));
}

TEST(Playtest, ASaveThatOutgrowsTheLimitOnAFilesSizeIsReportedAndPlayGoesOn) {
    // The program inherits the shell's limit on file size. Growing past it raises SIGXFSZ, which
    // by default ends a process, so status 0 also shows that the signal did not.
    const ProgramResult result = RunProgram("ulimit -f 16 && playtest script - --save s.db", "state\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr("the file has grown to the largest size allowed"));
    EXPECT_THAT(result.output, HasSubstr(R"("scene": "Level_1_Hospital")"));
}

TEST(Playtest, APictureThatCannotBeWrittenWholeIsAnErrorThatNamesIt) {
    // Drawing leaves the sanitizers' report of the leak that they are told to pass over, so the errors may
    // hold more than the one line.
    const auto fails = [](const ProgramResult& result, const char* said) {
        // When its time is up, `timeout` exits with 124, which is not EXIT_FAILURE, so a run that
        // hangs fails here.
        EXPECT_EQ(result.status, EXIT_FAILURE);
        EXPECT_THAT(result.errors, HasSubstr(said));
    };
    // A named pipe with no reader held the picture for ever: the time limit makes that a failure.
    const std::tuple<const char*, const char*, const char*> paths[] = {
        {"true", "/dev/full", "line 1: Cannot write /dev/full: No space left on device"},
        {"mkfifo pipe.png", "pipe.png", "line 1: Cannot write pipe.png: it is a named pipe, not a file"},
        {"mkdir folder.png", "folder.png", "line 1: Cannot write folder.png: it is a folder, not a file"},
    };
    for (const auto& [make, picture, said] : paths) {
        SCOPED_TRACE(picture);
        fails(RunProgram(fmt::format("{} && timeout 60 playtest script - --size 90x160", make),
                         fmt::format("shot {}\n", picture)),
              said);
    }

    // A disk of 64 KB, which only the commands inside `unshare` see.
    const auto onAFullDisk = [](const std::string& command) {
        // The command is placed inside single quotes, so it must not contain any itself.
        return fmt::format(
            "mkdir disk && unshare --mount sh -c 'mount -t tmpfs -o size=64k tmpfs disk && {}'", command);
    };
    // A trial run with a command that does nothing tells a machine that forbids the mount from a
    // real failure. The cases above have been checked by then.
    if (RunProgram(onAFullDisk("true")).status != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here: that takes the right to mount file systems";
    const std::pair<const char*, const char*> cases[] = {
        {"playtest script -", "line 1: Cannot write disk/home.png: No space left on device"},
        {"playtest round --map 1 --size 90x160 --film disk", "Cannot write disk/00"},
    };
    for (const auto& [command, said] : cases) {
        SCOPED_TRACE(command);
        fails(RunProgram(onAFullDisk(command), "shot disk/home.png\n"), said);
    }
}

}  // namespace
}  // namespace dustup
