#include <gmock/gmock.h>

#include "support/program.h"

namespace dustup {
namespace {

using testing::HasSubstr;

TEST(Launch, WhatStopsTheGameIsSaidInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"dustup --fullscreen", "--fullscreen"},
        {"dustup --save", "--save"},
        {"dustup --size 540", "'540' is not a size"},
        {"dustup --size 0x960", "'0x960' is not a size"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 20 dustup --save "
         "s.db",
         "no display"},
        {"SDL_VIDEODRIVER=dummy dustup --save s.db", "no OpenGL"},
    };
    for (const auto& each : cases)
        EXPECT_TRUE(FailsWithOneLine(RunProgram(each.first), each.second)) << each.first;
}

TEST(Launch, HelpAndVersionNeedNoDisplay) {
    const ProgramResult result = RunProgram("unset DISPLAY; dustup --help && dustup --version");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("--save FILE"), HasSubstr("Dustup 1.")));
}

}  // namespace
}  // namespace dustup
