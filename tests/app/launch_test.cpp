/*
 * Runs the built programs through a shell and checks their exit and output. The failure cases want
 * a single line that holds a given text. The second test also holds a save open in this process
 * while another program tries to use it, then reads the file back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/prefs.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace dustup {
namespace {

using testing::HasSubstr;

TEST(Launch, WhatStopsTheGameIsSaidInOneLine) {
    const std::string longName(255, 'n');
    // Three folders of 200 bytes, three slashes and `s.db` make 607 bytes. That is over the path
    // limit of 504, while the file's own name stays short, so only the path can be at fault.
    const std::string longPath = fmt::format("{0}/{0}/{0}/s.db", std::string(200, 'd'));
    const std::pair<std::string, const char*> cases[] = {
        {"dustup --fullscreen", "--fullscreen"},
        {"dustup --save", "--save"},
        {"SDL_VIDEODRIVER=dummy dustup --save ''", "--save names no file"},
        // SQLite could make neither the log beside the first nor the second at all.
        {"SDL_VIDEODRIVER=dummy dustup --save " + longName,
         "--save names a file of 255 bytes, and a save's name may be at most 234"},
        {"SDL_VIDEODRIVER=dummy dustup --save " + longPath, "a save's path may be at most 504"},
        {"dustup --size 540", "'540' is not a size"},
        {"dustup --size 0x960", "'0x960' is not a size"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 20 dustup --save "
         "s.db",
         "no display"},
        {"SDL_VIDEODRIVER=dummy dustup --save s.db", "no OpenGL"},
    };
    // The command is added to the message, since the loop would not otherwise show which case
    // failed.
    for (const auto& each : cases)
        EXPECT_TRUE(FailsWithOneLine(RunProgram(each.first), each.second)) << each.first;
}

TEST(Launch, ASecondCopyOnASaveInUseSaysSoAndLeavesTheFirstAlone) {
    const TempFolder folder;
    const std::filesystem::path save = folder / "save.db";
    {
        Prefs first(save);
        first.SetInt("PLAYER_STAGE", 6);
        first.SetInt("ScoredCoins", 1205);
        // Committed before the file is read, so that `before` holds both values.
        first.Commit();
        const std::string before = ReadFile(save);

        EXPECT_TRUE(FailsWithOneLine(RunProgram("playtest campaign --rounds 1 --save " + save.string()),
                                     "in use by another copy of the game"));
        EXPECT_EQ(ReadFile(save), before);
        // Written after the refused start, to show that the first copy can still save. The end of
        // this scope closes it, and the value must be in the file by then without another commit.
        first.SetInt("ScoredCoins", 1100);
    }
    const Prefs after(save);
    EXPECT_EQ(after.GetInt("PLAYER_STAGE"), 6);
    EXPECT_EQ(after.GetInt("ScoredCoins"), 1100);
}

TEST(Launch, HelpAndVersionNeedNoDisplay) {
    // The `&&` makes the status 0 only if both calls succeed.
    const ProgramResult result = RunProgram("unset DISPLAY; dustup --help && dustup --version");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("--save FILE"), HasSubstr("Dustup 1.")));
}

}  // namespace
}  // namespace dustup
