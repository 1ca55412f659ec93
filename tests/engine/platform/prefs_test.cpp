#include "engine/platform/prefs.h"

#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace dustup {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PrefsFile : public testing::Test {
protected:
    void SaveManyKeys() const {
        Prefs prefs(path);
        for (int i = 0; i < 500; ++i) prefs.SetInt("key" + std::to_string(i), i);
    }

    TempFolder folder;
    fs::path path = folder / "save.db";
};

TEST(Prefs, AValueOfAnotherTypeReadsAsMissing) {
    Prefs prefs;
    prefs.SetString("coins", "12");
    prefs.SetInt("name", 3);

    EXPECT_EQ(prefs.GetInt("coins", -1), -1);
    EXPECT_EQ(prefs.GetFloat("name", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("name", "You"), "You");
    EXPECT_TRUE(prefs.HasKey("coins"));
}

TEST_F(PrefsFile, ValuesKeepTheirTypesAcrossARestart) {
    {
        Prefs prefs(path);
        prefs.SetInt("coins", -2'000'000'000);
        prefs.SetFloat("whole", 2);
        prefs.SetString("digits", "0042");
        prefs.SetString("empty", "");
        prefs.SetInt("gone", 1);
        prefs.Commit();
        prefs.DeleteKey("gone");
    }
    const Prefs prefs(path);
    EXPECT_EQ(prefs.FindInt("coins"), -2'000'000'000);
    EXPECT_EQ(prefs.FindFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.FindString("digits"), "0042");
    EXPECT_EQ(prefs.FindString("empty"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PrefsFile, ADamagedSaveIsKeptUnderANewNameAndTheGameStartsFresh) {
    const std::function<void()> accidents[] = {
        [&] { WriteFile(path, std::string(5000, 'x')); },
        [&] { fs::resize_file(path, 1); },
        [&] { fs::resize_file(path, 4096); },
        [&] { fs::resize_file(path, fs::file_size(path) - 1000); },
        [&] { WriteFile(path, ReadFile(path).replace(8192, 4096, 4096, '\x7f')); },
    };
    int number = 0;
    for (const auto& accident : accidents) {
        const std::string aside = "save.db.damaged-" + std::to_string(++number);
        SCOPED_TRACE(aside);
        SaveManyKeys();
        accident();
        const std::string remains = ReadFile(path);

        testing::internal::CaptureStderr();
        Prefs(path).SetInt("fresh", number);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(aside));

        const Prefs prefs(path);
        EXPECT_FALSE(prefs.HasKey("key1"));
        EXPECT_EQ(prefs.GetInt("fresh"), number);
        EXPECT_TRUE(ReadFile(folder / aside) == remains);
    }
}

using PrefsFileDeathTest = PrefsFile;

TEST_F(PrefsFileDeathTest, AFullDiskIsReportedOnceAndKeepsTheLastGoodState) {
    SaveManyKeys();
    const auto playOnAFullDisk = [&] {
        Prefs prefs(path);
        const rlimit full{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        for (int i = 1; i <= 3; ++i) {
            prefs.SetInt("key1", 100 + i);
            prefs.Commit();
        }
        _exit(prefs.GetInt("key1"));
    };
    EXPECT_EXIT(playOnAFullDisk(), testing::ExitedWithCode(103), "^[^\n]*cannot be written[^\n]*\n$");
    EXPECT_EQ(Prefs(path).GetInt("key1"), 1);
}

TEST_F(PrefsFile, ASaveThatCannotBeOpenedLeavesTheGamePlayable) {
    fs::create_directory(path);
    testing::internal::CaptureStderr();
    Prefs prefs(path);
    prefs.SetInt("coins", 5);
    prefs.Commit();

    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot be written"));
    EXPECT_EQ(prefs.GetInt("coins"), 5);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(PrefsFile, TheLogOfChangesStaysSmallHoweverLongTheGameIsPlayed) {
    Prefs prefs(path);
    for (int key = 0; key < 300; ++key)
        prefs.SetString("key" + std::to_string(key), "some forty bytes of text");
    for (int frame = 0; frame < 1000; ++frame) {
        prefs.SetInt("key" + std::to_string(frame * 7 % 300), frame);
        prefs.Commit();
    }
    EXPECT_LT(fs::file_size(fs::path(path) += "-wal"), 128 << 10);
}

/// Buys one item after another for ever, and reports each finished purchase down the pipe.
[[noreturn]] void KeepBuying(const fs::path& path, int pipe) {
    Prefs prefs(path);
    for (int item = prefs.GetInt("bought") + 1;; ++item) {
        prefs.SetInt("coins", -10 * item);
        prefs.SetInt("item" + std::to_string(item), 1);
        prefs.SetInt("bought", item);
        prefs.Commit();
        if (write(pipe, &item, sizeof item) < 0) _exit(1);
    }
}

TEST_F(PrefsFile, AKilledGameLeavesEveryPurchaseWholeOrUnmade) {
    for (int run = 0; run < 40; ++run) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) KeepBuying(path, ends[1]);
        close(ends[1]);

        // The first runs die while they are still creating the file.
        int confirmed = 0;
        for (int i = 10; i < run; ++i) EXPECT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
        usleep(static_cast<useconds_t>(run % 10 * 170));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(ends[0]);

        const Prefs prefs(path);
        const int bought = prefs.GetInt("bought");
        EXPECT_GE(bought, confirmed);
        EXPECT_EQ(prefs.GetInt("coins"), -10 * bought);
        EXPECT_EQ(prefs.HasKey("item" + std::to_string(bought)), bought > 0);
        EXPECT_FALSE(prefs.HasKey("item" + std::to_string(bought + 1)));
        ASSERT_FALSE(fs::exists(folder / "save.db.damaged-1"));
    }
}

}  // namespace
}  // namespace dustup
