#include "engine/platform/prefs.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/save_file.h"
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

    /// A file that another program made, with `sql` run in it.
    void MakeSave(const std::string& sql) const {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(path) += suffix);
        sqlite3* connection = nullptr;
        sqlite3_open(path.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(connection);
    }

    /// Makes the temporary folder a small disk of its own, seen only by this process; false where that is
    /// not allowed.
    bool MountSmallDisk(const char* size) const {
        return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", (folder / "").c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) == 0;
    }

    /// Ends the game's process rather than let it fill the real disk.
    void PlaceOnSmallDisk(const char* size) const {
        if (!MountSmallDisk(size)) _exit(2);
    }

    bool CanMountSmallDisk() const {
        const pid_t child = fork();
        if (child == 0) _exit(MountSmallDisk("64k") ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// A way for the save to run out of room. Each step is taken in the game's process.
    struct Room {
        std::function<void()> place;  ///< Before anything is saved.
        std::function<void()> fill;   ///< Once there is a save.
        std::function<void()> empty;
        const char* said;  ///< When it has run out.
    };

    /// Once the room has run out, before the game starts or while it plays, play goes on from memory, the
    /// last good state is kept, and the reason is said once.
    void ExpectRunningOutSaidOnce(const Room& room) const {
        // Full from the start, the log cannot be made; full later, it cannot grow.
        for (const bool fullAtStart : {false, true}) {
            SCOPED_TRACE(fullAtStart ? "full at the start" : "full in play");
            const auto play = [&] {
                room.place();
                SaveManyKeys();
                if (fullAtStart) room.fill();
                int played = 0;
                {
                    Prefs prefs(path);
                    if (!fullAtStart) room.fill();
                    for (int i = 1; i <= 3; ++i) {
                        prefs.SetInt("key1", 100 + i);
                        prefs.Commit();
                    }
                    played = prefs.GetInt("key1");
                }
                room.empty();
                _exit(played == 103 && Prefs(path).GetInt("key1") == 1 ? 0 : 1);
            };
            EXPECT_EXIT(play(), testing::ExitedWithCode(0),
                        fmt::format("^[^\n]*cannot be written \\([^\n]*{}\\)[^\n]*\n$", room.said));
        }
    }

    /// With little room, but enough for the save and a frame's commit beside it, every frame is kept, and
    /// nothing is said.
    void ExpectEveryFrameKept(const std::function<void()>& place) const {
        const auto play = [&] {
            place();
            constexpr int kFrames = 300;
            {
                Prefs prefs(path);
                // A save of some twelve kilobytes, like a player's.
                for (int key = 0; key < 100; ++key)
                    prefs.SetString("key" + std::to_string(key), "some forty bytes of text");
                for (int frame = 1; frame <= kFrames; ++frame) {
                    prefs.SetInt("key" + std::to_string(frame * 7 % 100), frame);
                    prefs.SetInt("frame", frame);
                    prefs.Commit();
                }
            }
            _exit(Prefs(path).GetInt("frame") == kFrames ? 0 : 1);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^$");
    }

    TempFolder folder;
    fs::path path = folder / "save.db";
};

/// Tells one process when another has come so far.
class Signal {
public:
    Signal() { EXPECT_EQ(pipe(ends), 0); }
    ~Signal() {
        close(ends[0]);
        close(ends[1]);
    }
    void Give() const { EXPECT_EQ(write(ends[1], "!", 1), 1); }
    void Wait() const {
        char mark = 0;
        EXPECT_EQ(read(ends[0], &mark, 1), 1);
    }

private:
    int ends[2] = {-1, -1};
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

TEST_F(PrefsFile, ADamagedSaveIsKeptAsideAndTheGamePlaysOnFromEveryRowThatStillReads) {
    struct Accident {
        std::function<void()> harm;
        const char* said;               ///< What the game plays on from.
        std::optional<PrefValue> key1;  ///< None: missing.
    };
    constexpr const char* kFresh = "and the game starts fresh";
    constexpr const char* kAll = "and the game plays on from the 501 rows that could be read\\.";
    constexpr const char* kOne = "and the game plays on from the 1 row that could be read\\.";
    // The save's pages: 1 the list of tables, 2 the table's root, 3 the root of the index of keys, 4 and 5
    // the table's rows, 6 and 7 the index's.
    const auto overwritePage = [&](int page) {
        WriteFile(path, ReadFile(path).replace((page - 1) * 4096, 4096, 4096, '\x7f'));
    };
    const Accident accidents[] = {
        {[&] { WriteFile(path, std::string(5000, 'x')); }, kFresh, {}},
        {[&] { fs::resize_file(path, 1); }, kFresh, {}},
        {[&] { fs::resize_file(path, 4096); }, kFresh, {}},
        {[&] { fs::resize_file(path, fs::file_size(path) - 1000); }, kAll, 1},
        {[&] { overwritePage(3); }, kAll, 1},
        {[&] { overwritePage(7); }, kAll, 1},
        {[&] { overwritePage(4); },
         "and the game plays on from the 233 rows that could be read; 268 could not be\\.",
         {}},
        {[&] { overwritePage(2); }, kFresh, {}},
        // Tables of another shape read values wrongly or never store them, without an error. What they
        // read is played on from, in a table of the game's.
        {[&] { MakeSave("CREATE TABLE prefs(key, value); INSERT INTO prefs VALUES('key1', 1)"); }, kOne, 1},
        {[&] {
             MakeSave(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('key1', 1)");
         },
         kOne, "1"},
        {[&] {
             MakeSave(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value REAL); INSERT INTO prefs VALUES('key1', 1)");
         },
         kOne, 1.0f},
        {[&] {
             MakeSave(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT; INSERT INTO prefs "
                 "VALUES('key1', 1)");
         },
         kOne, 1},
        {[&] {
             MakeSave("CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(1, 1)");
         },
         kOne,
         {}},
        {[&] {
             MakeSave(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value) WITHOUT ROWID; INSERT INTO "
                 "prefs VALUES('key1', 1)");
         },
         kOne, 1},
        {[&] { MakeSave("CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value)"); }, kFresh, {}},
        {[&] {
             MakeSave(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('key1', 1); "
                 "CREATE TRIGGER keep BEFORE UPDATE ON prefs BEGIN SELECT RAISE(IGNORE); END");
         },
         kOne, 1},
        {[&] { MakeSave("CREATE VIEW prefs AS SELECT 'key1' AS key, 1 AS value"); }, kOne, 1},
        {[&] {
             MakeSave(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE INDEX byValue ON prefs(value); "
                 "INSERT INTO prefs VALUES('key1', 1)");
         },
         kOne, 1},
    };
    int number = 0;
    for (const Accident& accident : accidents) {
        const std::string aside = "save.db.damaged-" + std::to_string(++number);
        SCOPED_TRACE(aside);
        // With the fresh key of the last start, 501 rows.
        SaveManyKeys();
        accident.harm();
        const std::string remains = ReadFile(path);

        testing::internal::CaptureStderr();
        Prefs(path).SetInt("fresh", number);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::ContainsRegex(fmt::format("kept as [^ ]*{}, {}", aside, accident.said)));

        const Prefs prefs(path);
        EXPECT_EQ(prefs.GetInt("fresh"), number);
        const auto key1 = prefs.All().find("key1");
        EXPECT_EQ(key1 == prefs.All().end() ? std::nullopt : std::optional(key1->second), accident.key1);
        EXPECT_TRUE(ReadFile(folder / aside) == remains);
    }
}

TEST_F(PrefsFile, ATableOfTheGamesShapeIsASaveHoweverItWasMade) {
    const std::pair<const char*, std::function<void()>> makings[] = {
        {"in other words",
         [&] {
             MakeSave(
                 "create table PREFS (\n  Key text   primary key,\n  VALUE\n);insert into prefs "
                 "values('key1', 1)");
         }},
        {"measured for the query planner",
         [&] {
             SaveManyKeys();
             sqlite3* connection = nullptr;
             sqlite3_open(path.c_str(), &connection);
             EXPECT_EQ(sqlite3_exec(connection, "ANALYZE", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(connection);
         }},
    };
    for (const auto& [how, make] : makings) {
        SCOPED_TRACE(how);
        make();
        {
            Prefs prefs(path);
            EXPECT_EQ(prefs.GetInt("key1"), 1);
            prefs.SetInt("key1", 2);
        }
        EXPECT_EQ(Prefs(path).GetInt("key1"), 2);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), {}), 1);
    }
}

TEST_F(PrefsFile, ATableWhoseRuleRefusesAValueInPlayIsKeptAsideAndNoCommitIsLost) {
    struct Rule {
        const char* table;
        bool refuses;  ///< One of the values that the game writes below.
    };
    const Rule rules[] = {
        {"prefs(key TEXT PRIMARY KEY, value, CHECK(key <> 'ScoredCoins' OR value < 1000))", true},
        {"prefs(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'text'))", true},
        {"prefs(key TEXT PRIMARY KEY, value, CHECK(length(key) < 100))", false},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.table);
        for (const auto& file : fs::directory_iterator(folder / "")) fs::remove(file.path());
        MakeSave(fmt::format("CREATE TABLE {}; INSERT INTO prefs VALUES('ScoredCoins', 500)", rule.table));
        testing::internal::CaptureStderr();
        {
            Prefs prefs(path);
            EXPECT_EQ(prefs.GetInt("ScoredCoins"), 500);
            prefs.SetInt("ScoredCoins", 1500);
            prefs.Commit();
            prefs.SetString("PLAYER_NAME", "Ann");
            prefs.Commit();
            prefs.SetInt("ScoredCoins", 2500);
            prefs.Commit();
        }
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::MatchesRegex(rule.refuses ? "^[^\n]*refused a value \\(CHECK constraint "
                                                 "failed[^\n]*kept as [^\n]*save.db.damaged-1,[^\n]*\n$"
                                               : "^$"));
        const Prefs prefs(path);
        EXPECT_EQ(prefs.GetInt("ScoredCoins"), 2500);
        EXPECT_EQ(prefs.GetString("PLAYER_NAME"), "Ann");
        ASSERT_EQ(fs::exists(folder / "save.db.damaged-1"), rule.refuses);
        if (!rule.refuses) continue;
        // Kept aside whole, with what it took before it refused.
        sqlite3* aside = nullptr;
        sqlite3_open((folder / "save.db.damaged-1").c_str(), &aside);
        sqlite3_stmt* coins = nullptr;
        sqlite3_prepare_v2(aside, "SELECT value FROM prefs WHERE key = 'ScoredCoins'", -1, &coins, nullptr);
        EXPECT_EQ(sqlite3_step(coins), SQLITE_ROW);
        EXPECT_GE(sqlite3_column_int(coins, 0), 500);
        sqlite3_finalize(coins);
        sqlite3_close(aside);
    }
}

using PrefsFileDeathTest = PrefsFile;

void LimitFileSizesTo(rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(PrefsFileDeathTest, ALimitOnTheSizeOfFilesKeepsWhatFitsAndIsReportedOnceWhenReached) {
    ExpectRunningOutSaidOnce({[] {}, [] { LimitFileSizesTo(1000); }, [] { LimitFileSizesTo(RLIM_INFINITY); },
                              "the file has grown to the largest size allowed"});
    ExpectEveryFrameKept([] { LimitFileSizesTo(40 << 10); });
}

TEST_F(PrefsFileDeathTest, ASmallDiskKeepsWhatFitsAndIsReportedOnceWhenFull) {
    if (!CanMountSmallDisk()) GTEST_SKIP() << "No small disk can be mounted here.";
    const auto filler = folder / "filler";
    ExpectRunningOutSaidOnce({[&] { PlaceOnSmallDisk("256k"); },
                              [&] {
                                  std::ofstream file(filler, std::ios::binary);
                                  for (const std::string block(4096, 'x');
                                       file.write(block.data(), block.size());)
                                      file.flush();
                              },
                              [&] { fs::remove(filler); }, "the disk is full"});
    ExpectEveryFrameKept([&] { PlaceOnSmallDisk("64k"); });
}

TEST_F(PrefsFileDeathTest, WhatIsNoFileIsLeftAloneAndTheGamePlaysFresh) {
    const std::pair<const char*, std::function<void()>> things[] = {
        {"a folder", [&] { fs::create_directory(path); }},
        {"a named pipe", [&] { mkfifo(path.c_str(), 0644); }},
        {"a device", [&] { fs::create_symlink("/dev/null", path); }},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             path.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
             close(listener);
         }},
    };
    for (const auto& [kind, make] : things) {
        SCOPED_TRACE(kind);
        fs::remove_all(path);
        make();
        const auto before = fs::symlink_status(path).type();
        const auto play = [&] {
            alarm(10);  // Opening a pipe waits for a writer.
            Prefs prefs(path);
            prefs.SetInt("coins", 5);
            prefs.Commit();
            prefs.SetInt("coins", 6);
            prefs.Commit();
            _exit(prefs.GetInt("coins"));
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(6),
                    fmt::format("^[^\n]*cannot be opened \\(it is {}[^\n]*\n$", kind));
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), {}), 1);
    }
}

TEST_F(PrefsFileDeathTest, WhatIsNoFileBesideTheSaveIsLeftAloneAndTheGamePlaysOn) {
    for (const char* suffix : {"-journal", "-wal"}) {
        const fs::path beside = fs::path(path) += suffix;
        const std::string said =
            fmt::format("cannot be written \\(save.db{} beside it is a named pipe", suffix);
        SCOPED_TRACE(suffix);
        fs::remove(beside);
        Prefs(path).SetInt("coins", 4);

        // The save is read, and left as it is.
        mkfifo(beside.c_str(), 0644);
        const auto play = [&] {
            alarm(10);  // Opening a pipe waits for a writer.
            Prefs prefs(path);
            prefs.SetInt("coins", prefs.GetInt("coins") + 1);
            prefs.Commit();
            _exit(prefs.GetInt("coins"));
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(5), fmt::format("^[^\n]*{}[^\n]*\n$", said));
        EXPECT_EQ(fs::status(beside).type(), fs::file_type::fifo);
        fs::remove(beside);
        EXPECT_EQ(Prefs(path).GetInt("coins"), 4);

        // The save is replaced in play, and the game would write it anew.
        const auto playOn = [&] {
            alarm(10);
            Prefs prefs(path);
            prefs.SetInt("coins", 5);
            prefs.Commit();
            for (const char* file : {"", "-wal"}) fs::remove(fs::path(path) += file);
            mkfifo(beside.c_str(), 0644);
            for (int coins = 6; coins <= 8; ++coins) {
                prefs.SetInt("coins", coins);
                prefs.Commit();
            }
            _exit(prefs.GetInt("coins"));
        };
        EXPECT_EXIT(playOn(), testing::ExitedWithCode(8),
                    fmt::format("^[^\n]*deleted[^\n]*\n[^\n]*{}[^\n]*\n$", said));
        fs::remove(beside);
    }
}

TEST_F(PrefsFileDeathTest, WhatStandsWhereTheGameKeepsNoIndexOfItsLogIsHarmless) {
    const fs::path index = fs::path(path) += "-shm";
    mkfifo(index.c_str(), 0644);
    const auto play = [&] {
        alarm(10);  // Opening a pipe waits for a writer.
        {
            Prefs prefs(path);
            for (int coins = 1; coins <= 3; ++coins) {
                prefs.SetInt("coins", coins);
                prefs.Commit();
            }
        }
        _exit(Prefs(path).GetInt("coins"));
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(3), "^$");
    EXPECT_EQ(fs::status(index).type(), fs::file_type::fifo);

    // Nor is it moved aside with a damaged save.
    WriteFile(path, std::string(5000, 'x'));
    const auto playDamaged = [&] {
        alarm(10);
        Prefs(path).SetInt("coins", 1);
        _exit(Prefs(path).GetInt("coins"));
    };
    EXPECT_EXIT(playDamaged(), testing::ExitedWithCode(1), "kept as [^\n]*save.db.damaged-1");
    EXPECT_EQ(fs::status(index).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(folder / "save.db.damaged-1-shm"));
}

TEST_F(PrefsFileDeathTest, ALinkToTheSaveLeadsTheLockTheChecksAndSQLiteToTheFileThatItNames) {
    const fs::path real = folder / "real" / "save.db";
    fs::create_directory(real.parent_path());
    fs::create_symlink("real/save.db", path);
    Prefs(path).SetInt("coins", 4);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(Prefs(real).GetInt("coins"), 4);

    for (const char* suffix : {"-journal", "-wal"}) {
        SCOPED_TRACE(suffix);
        const fs::path beside = fs::path(real) += suffix;
        mkfifo(beside.c_str(), 0644);
        const auto play = [&] {
            alarm(10);  // Opening a pipe waits for a writer.
            Prefs prefs(path);
            prefs.SetInt("coins", 5);
            prefs.Commit();
            _exit(prefs.GetInt("coins"));
        };
        EXPECT_EXIT(
            play(), testing::ExitedWithCode(5),
            fmt::format("^[^\n]*cannot be written \\(save.db{} beside it is a named pipe[^\n]*\n$", suffix));
        EXPECT_EQ(fs::status(beside).type(), fs::file_type::fifo);
        fs::remove(beside);
        EXPECT_EQ(Prefs(real).GetInt("coins"), 4);
    }
}

TEST_F(PrefsFile, EverySaveNameNamesAFile) {
    struct InFolder {
        explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(before); }
        fs::path before = fs::current_path();
    } const inFolder(folder / "");
    // Names that SQLite would otherwise take for an address or for memory, or cut at a mark of an address.
    for (const char* name :
         {"file:v.db", ":memory:", "file:u.db?mode=memory", "w?x.db", "y#z.db", "%41.db"}) {
        SCOPED_TRACE(name);
        {
            Prefs prefs(name);
            prefs.SetInt("coins", 5);
            prefs.Commit();
            EXPECT_THROW(SaveFile::At(name)->Load(), std::runtime_error) << "a second copy opened the save";
        }
        EXPECT_EQ(Prefs(name).GetInt("coins"), 5);
        EXPECT_TRUE(fs::is_regular_file(name));
        fs::remove(name);
        EXPECT_TRUE(fs::is_empty(folder / ""));
    }
}

TEST_F(PrefsFileDeathTest, ASaveThatCannotBeWrittenSaysWhy) {
    const fs::path locked = folder / "locked";
    struct Save {
        const char* name;
        std::function<fs::path()> place;  ///< In the game's process.
        const char* said;
    };
    const Save saves[] = {
        {"in a folder that the game may not write",
         [&] {
             fs::create_directory(locked);
             fs::permissions(locked.parent_path(), fs::perms::owner_all | fs::perms::others_exec);
             fs::permissions(locked, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
             // Else it may write anywhere.
             if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                 _exit(2);
             return locked / "save.db";
         },
         "Permission denied"},
        // A file of the system's own, whose file system has no room to speak of.
        {"the memory of the game", [] { return fs::path("/proc/self/mem"); }, "disk I/O error"},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        const auto play = [&] {
            Prefs prefs(save.place());
            prefs.SetInt("coins", 5);
            prefs.Commit();
            _exit(prefs.GetInt("coins"));
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(5),
                    fmt::format("^[^\n]*cannot be written \\({}\\)[^\n]*\n$", save.said));
    }
}

TEST_F(PrefsFile, ASecondCopyOfTheGameIsKeptOffTheSaveUntilTheFirstEnds) {
    const Signal opened, tried, bought;
    const pid_t first = fork();
    if (first == 0) {
        Prefs prefs(path);
        prefs.SetInt("coins", 4005);
        prefs.Commit();
        opened.Give();
        tried.Wait();
        prefs.SetInt("coins", 1205);
        prefs.Commit();
        bought.Give();
        pause();
    }
    opened.Wait();
    try {
        const Prefs second(path);
        ADD_FAILURE() << "a second copy opened the save";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("in use by another copy of the game"));
    }
    tried.Give();
    bought.Wait();

    // Killed, the first copy leaves no lock behind.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(Prefs(path).GetInt("coins"), 1205);
}

TEST_F(PrefsFile, AProgramThatNeverLetsGoOfTheSaveIsSaidOnceAndPlayGoesOn) {
    for (const char* hold : {"BEGIN; SELECT count(*) FROM prefs", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(hold);
        Prefs(path).SetInt("coins", 4);
        std::promise<void> held, done;
        std::thread reader([&] {
            sqlite3* connection = nullptr;
            sqlite3_open(path.c_str(), &connection);
            EXPECT_EQ(sqlite3_exec(connection, hold, nullptr, nullptr, nullptr), SQLITE_OK);
            held.set_value();
            done.get_future().wait();
            sqlite3_close(connection);
        });
        held.get_future().wait();
        testing::internal::CaptureStderr();
        {
            Prefs prefs(path);
            EXPECT_EQ(prefs.GetInt("coins"), 4);
            for (int coins = 5; coins <= 7; ++coins) {
                prefs.SetInt("coins", coins);
                prefs.Commit();
            }
            EXPECT_EQ(prefs.GetInt("coins"), 7);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("^[^\n]*cannot be written \\(database is locked\\)[^\n]*\n$"));
        done.set_value();
        reader.join();
        EXPECT_EQ(Prefs(path).GetInt("coins"), 4);
    }
}

TEST_F(PrefsFile, ASaveDeletedCutShortOrReplacedWhileTheGameRunsIsWrittenAnewWhole) {
    struct Harm {
        const char* said;  ///< Each line.
        std::function<void()> harm;
        const char* aside = nullptr;  ///< What the harm left, kept under this name.
    };
    const std::string notASave(12 << 10, 'x');
    const Harm harms[] = {
        {"deleted", [&] { fs::remove(path); }},
        {"deleted",
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(path) += suffix);
         }},
        {"cut from [0-9]+ bytes to 0", [&] { fs::resize_file(path, 0); }},
        {"cut from [0-9]+ bytes to 4096", [&] { fs::resize_file(path, 4096); }},
        {"replaced[^\n]*\n[^\n]*kept as [^\n]*save.db.found-1",
         [&] {
             WriteFile(folder / "other", notASave);
             fs::rename(folder / "other", path);
         },
         "save.db.found-1"},
    };
    for (const Harm& harm : harms) {
        SCOPED_TRACE(harm.said);
        fs::remove(path);
        testing::internal::CaptureStderr();
        {
            Prefs prefs(path);
            prefs.SetInt("coins", 1);
            prefs.SetString("name", "Ann");
            prefs.Commit();
            harm.harm();
            prefs.SetInt("coins", 2);
            prefs.Commit();
            prefs.SetInt("coins", 3);
            prefs.Commit();
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(fmt::format("^[^\n]*{}[^\n]*\n$", harm.said)));
        const Prefs prefs(path);
        EXPECT_EQ(prefs.GetInt("coins"), 3);
        EXPECT_EQ(prefs.GetString("name"), "Ann");
        if (harm.aside) EXPECT_EQ(ReadFile(folder / harm.aside), notASave);
        EXPECT_FALSE(fs::exists(folder / (harm.aside ? "save.db.found-2" : "save.db.found-1")));
    }
}

TEST_F(PrefsFileDeathTest, WhatAnotherProgramPutsAtTheSavesNameInPlayIsKeptAsideAndTheGameWritesItsOwn) {
    const fs::path backup = folder / "backup.db";
    const fs::path moved = folder / "moved.db";
    const auto copyOver = [&](const fs::path& to) {
        std::ofstream(to, std::ios::binary | std::ios::trunc) << ReadFile(backup);
    };
    struct Harm {
        const char* said;
        std::function<void()> harm;
        bool leavesAFile;          ///< Another program's, which is kept aside.
        bool putTheBackup = true;  ///< Else 100 bytes of "x" at the start.
    };
    const Harm harms[] = {
        // Into the same file.
        {"written over", [&] { copyOver(path); }, true},
        {"written over",
         [&] {
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.write(std::string(100, 'x').data(), 100);
         },
         true, false},
        // Another file at the name, or none.
        {"moved away", [&] { fs::rename(path, moved); }, false},
        {"replaced",
         [&] {
             fs::rename(path, moved);
             copyOver(path);
         },
         true},
        {"replaced",
         [&] {
             fs::copy_file(backup, folder / "copy");
             fs::rename(folder / "copy", path);
         },
         true},
    };
    {
        Prefs prefs(backup);
        prefs.SetInt("coins", 100);
        prefs.SetString("name", "Bo");
    }
    for (const Harm& harm : harms) {
        // With no commit after the harm, the game quits; else it is killed.
        for (const int commits : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{}, then {} commits", harm.said, commits));
            for (const auto& file : fs::directory_iterator(folder / ""))
                if (file.path() != backup) fs::remove(file.path());
            const auto play = [&] {
                Prefs prefs(path);
                prefs.SetInt("coins", 1);
                prefs.SetString("name", "Ann");
                prefs.Commit();
                harm.harm();
                for (int coins = 2; coins <= commits + 1; ++coins) {
                    prefs.SetInt("coins", coins);
                    prefs.Commit();
                }
                if (commits > 0) _exit(0);  // As a crash would, without closing the save.
            };
            const auto quitOrDie = [&] {
                play();
                _exit(0);
            };
            EXPECT_EXIT(quitOrDie(), testing::ExitedWithCode(0),
                        fmt::format("^[^\n]*{} while the game ran[^\n]*\n{}$", harm.said,
                                    harm.leavesAFile ? "[^\n]*kept as [^\n]*save.db.found-1[.]\n" : ""));
            EXPECT_EQ(fs::exists(folder / "save.db.found-1"), harm.leavesAFile);
            if (harm.leavesAFile) {
                const std::string kept = ReadFile(folder / "save.db.found-1");
                EXPECT_TRUE(harm.putTheBackup ? kept == ReadFile(backup)
                                              : kept.starts_with(std::string(100, 'x')));
            }
            EXPECT_FALSE(fs::exists(folder / "save.db.found-2"));
            // A quit leaves no log, at the save's name or with the file moved away.
            if (commits == 0) EXPECT_FALSE(fs::exists(fs::path(path) += "-wal"));
            // The file moved away holds what the game had written into it.
            if (fs::exists(moved)) EXPECT_EQ(Prefs(moved).GetString("name"), "Ann");
            const Prefs prefs(path);
            EXPECT_EQ(prefs.GetInt("coins"), commits + 1);
            EXPECT_EQ(prefs.GetString("name"), "Ann");
        }
    }
}

TEST_F(PrefsFileDeathTest, ALogDeletedReplacedOrCutShortInPlayIsWrittenAnewBeforeACrash) {
    const fs::path log = fs::path(path) += "-wal";
    const std::pair<const char*, std::function<void()>> harms[] = {
        {"deleted", [&] { fs::remove(log); }},
        {"replaced",
         [&] {
             fs::copy_file(log, folder / "copy");
             fs::rename(folder / "copy", log);
         }},
        {"cut from [0-9]+ bytes to 0", [&] { fs::resize_file(log, 0); }},
        {"written over",
         [&] {
             std::fstream file(log, std::ios::in | std::ios::out | std::ios::binary);
             file.write(std::string(32, 'x').data(), 32);
         }},
    };
    for (const auto& [said, harm] : harms) {
        SCOPED_TRACE(said);
        Prefs(path).SetInt("coins", 1);
        const auto play = [&] {
            Prefs prefs(path);
            prefs.SetInt("coins", 2);
            prefs.Commit();
            harm();
            prefs.SetInt("coins", 3);
            prefs.Commit();
            prefs.SetInt("coins", 4);
            prefs.Commit();
            _exit(0);  // As a crash would, without closing the save.
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), fmt::format("^[^\n]*log[^\n]*{}[^\n]*\n$", said));
        EXPECT_EQ(Prefs(path).GetInt("coins"), 4);
    }
}

TEST_F(PrefsFile, ARewriteThatFailsIsTriedAgainAtEachCommitUntilItIsWritten) {
    testing::internal::CaptureStderr();
    {
        Prefs prefs(path);
        prefs.SetString("name", "Ann");
        prefs.Commit();
        for (const char* suffix : {"", "-wal"}) fs::remove(fs::path(path) += suffix);
        fs::create_directory(path);
        for (int coins = 1; coins <= 3; ++coins) {
            prefs.SetInt("coins", coins);
            prefs.Commit();
        }
        fs::remove(path);
        prefs.SetInt("coins", 4);
        prefs.Commit();
    }
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex("^[^\n]*deleted[^\n]*\n[^\n]*cannot be written \\(it is a folder[^\n]*\n$"));
    const Prefs prefs(path);
    EXPECT_EQ(prefs.GetInt("coins"), 4);
    EXPECT_EQ(prefs.GetString("name"), "Ann");
}

TEST_F(PrefsFileDeathTest, NoOtherProgramCanMakeTheLogGrowOrBringTheGameDown) {
    const fs::path index = fs::path(path) += "-shm";
    const std::pair<const char*, std::function<void(int)>> others[] = {
        {"none", [](int) {}},
        {"a reader that never finishes",
         [&](int frame) {
             if (frame != 1) return;
             sqlite3* reader = nullptr;
             sqlite3_open(path.c_str(), &reader);
             sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
         }},
        {"one that empties the log's index",
         [&](int frame) {
             if (frame % 100 == 50) WriteFile(index, "");
         }},
    };
    for (const auto& [other, meddle] : others) {
        SCOPED_TRACE(other);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(path) += suffix);
        const auto play = [&] {
            Prefs prefs(path);
            for (int key = 0; key < 300; ++key)
                prefs.SetString("key" + std::to_string(key), "some forty bytes of text");
            for (int frame = 0; frame < 1000; ++frame) {
                prefs.SetInt("key" + std::to_string(frame * 7 % 300), frame);
                prefs.Commit();
                meddle(frame);
            }
            _exit(fs::file_size(fs::path(path) += "-wal") < 128 << 10 ? 0 : 1);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^$");
        EXPECT_EQ(Prefs(path).GetInt("key" + std::to_string(999 * 7 % 300)), 999);
    }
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
