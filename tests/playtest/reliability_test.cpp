/*
 * Puts the save file through rough treatment, such as random play, nonsense values, damaged bytes,
 * a lock held by another connection and a kill in mid-write, and checks that the game still plays
 * and keeps its progress. The fixture points the game's options at a save in its own temporary
 * folder. Tests fill that file with `Write`, run a game on it and look at the file again with
 * `Read`. Any error logged along the way fails the test in the fixture's destructor.
 */
#include <csignal>
#include <future>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/save_file.h"
#include "playtest/commands/monkey.h"
#include "playtest/fight.h"
#include "playtest/menu_walker.h"
#include "support/temp_folder.h"

namespace dustup {

// These are the short forms. scripts/soak runs them at length by setting DUSTUP_TRIALS.

namespace {

namespace fs = std::filesystem;

const PrefValues kMidGame = {{"DATA_VERSION", 26}, {"PLAYER_STAGE", 15},    {"BAR_SESSION", 19},
                             {"VIRTUAL_LEVEL", 1}, {"ScoredCoins", 60'000}, {"GOIN", 9'000},
                             {"ROUND", 24},        {"WON_ROUNDS", 20},      {"Key", 2}};

/// Those that play may not have written yet.
constexpr const char* kRarerKeys[] = {"BAR_MAX",
                                      "FLAG_NAME",
                                      "GAME_FINISHED",
                                      "HERO_SKIN_STATE",
                                      "MISTERY_COUNTER",
                                      "MagazineArray",
                                      "MagazineUnlockedCount",
                                      "NEW_GAME_PLUS",
                                      "NEW_GAME_PLUS_STATE",
                                      "PLAYER_NAME",
                                      "PLAYER_RANK",
                                      "PLAYER_REAL_RANK",
                                      "PREVIOUS_PROGRESS_SCORE",
                                      "PREVIOUS_SCORE",
                                      "RATE_STATE",
                                      "RV_WATCHED",
                                      "RoomLastTime",
                                      "SOUND",
                                      "STATE",
                                      "TIMES_IN_A_ROW_INCOME",
                                      "TIMES_IN_A_ROW_POWER",
                                      "TOTAL_PROGRESS_SCORE",
                                      "TOTAL_SCORE",
                                      "TypeUnlockedCountweapon",
                                      "TypeUnlockedCountgiantSkin",
                                      "UNLOCK_STAGE",
                                      "UNLOCK_STATE",
                                      "VIBRATION",
                                      "firstTimeRoom",
                                      "heroRvCounter200"};

// DUSTUP_TRIALS replaces the usual count in every test that asks here.
int Trials(int usual) {
    const char* asked = std::getenv("DUSTUP_TRIALS");
    return asked ? std::atoi(asked) : usual;
}

class Reliability : public testing::Test {
protected:
    // Members are initialised before this body runs, so `save` already holds its path although it
    // is declared further down.
    Reliability() { options.engine.platform.savePath = save; }
    ~Reliability() override { EXPECT_EQ(LoggedErrorCount(), errorsBefore); }

    // SQLite keeps its write-ahead log and shared memory in files beside the database. They must
    // go with it, or a log left from an earlier game could be applied to the new file.
    void Remove() const {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(save) += suffix);
    }

    // Starts from no file at all, so keys from an earlier trial cannot linger. `keys` lists every
    // entry of `values` for `Store`.
    void Write(const PrefValues& values) const {
        Remove();
        std::set<std::string> keys;
        for (const auto& entry : values) keys.insert(entry.first);
        const auto file = SaveFile::At(save);
        file->Load();
        file->Store(values, keys);
    }

    // Opens the file anew, so it gives what has reached the disk and not what a game holds in
    // memory.
    PrefValues Read() const { return SaveFile::At(save)->Load(); }

    /// Playable means that a round can be begun and fought, and that there is a way on to the next.
    void ExpectPlayable(bool fight) const {
        HeadlessGame game(options);
        MenuWalker walker(game.driver, 1);
        walker.WalkToAStart();
        if (!fight) return;

        // Winning is not required, only that the fight ends within its time limit.
        EXPECT_NE(Fight(game.driver).result, FightResult::Timeout);
        walker.WalkToAStart();
    }

    TempFolder folder;
    const fs::path save = folder / "save.db";
    PlaytestOptions options;
    Random random{1};
    const int errorsBefore = LoggedErrorCount();
};

// Adds nothing but a suite name of its own, by which a test filter can pick or leave out the long
// tests.
class ReliabilitySoak : public Reliability {};

TEST_F(Reliability, AMonkeyCannotBreakTheMiddleOfTheGame) {
    Write(kMidGame);
    LetMonkeyPlay(options, 1);
}

TEST_F(ReliabilitySoak, AMonkeyCannotBreakANewGameOrAFinishedOne) {
    PrefValues finished = kMidGame;
    // `merge` keeps the entries that are already there. None of these four keys is in kMidGame, so
    // all four are added.
    finished.merge(PrefValues{
        {"GAME_FINISHED", 1}, {"NEW_GAME_PLUS_STATE", 0}, {"PLAYER_RANK", 1}, {"PLAYER_REAL_RANK", 1499}});
    for (const PrefValues& values : {PrefValues{}, finished}) {
        Write(values);
        LetMonkeyPlay(options, 3);
    }
}

TEST_F(ReliabilitySoak, NonsenseInEveryKeyStillGivesAPlayableGame) {
    // Mixes integers, floats and texts, so a key can get a value of another type than the game
    // stores there, as well as one out of range.
    const PrefValue nonsense[] = {
        -1,    -2'000'000'000, INT32_MIN, INT32_MAX, 0,   1,          7,          99'999,
        1e30f, -3.5f,          kInfinity, "",        "?", "\xff\xfe", "AQUAAAA=", "-99999999999999999999999"};
    // The monkey's play makes the game write its own keys, which `Read` then collects. `emplace`
    // adds the rarer ones without touching those present, and their 0 is overwritten in each
    // trial.
    Write(kMidGame);
    LetMonkeyPlay(options, 1);
    PrefValues values = Read();
    for (const char* key : kRarerKeys) values.emplace(key, 0);

    for (int trial = 0; trial < Trials(8); ++trial) {
        SCOPED_TRACE(trial);
        for (auto& entry : values) entry.second = random.Pick(nonsense);
        // Even trials keep the version that kMidGame has, while odd ones leave nonsense there too,
        // so the other values are met under both.
        if (trial % 2 == 0) values["DATA_VERSION"] = 26;
        Write(values);
        ASSERT_NO_THROW(ExpectPlayable(true));
    }
}

TEST_F(Reliability, ATruncatedOrGarbledFileStillGivesAPlayableGame) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    Write(kMidGame);
    const std::string whole = ReadFile(save);

    for (int trial = 0; trial < Trials(4); ++trial) {
        std::string bytes = whole;
        // Even trials cut the file short at a random length, and odd ones overwrite 2000 randomly
        // picked bytes, some perhaps twice, and keep the length.
        if (trial % 2 == 0) bytes.resize(random.Index(bytes));
        for (int i = 0; trial % 2 == 1 && i < 2000; ++i)
            random.Pick(bytes) = static_cast<char>(random.Bits());
        // Also clears the side files of the previous trial's game, from which SQLite might
        // otherwise repair the damage.
        Remove();
        WriteFile(save, bytes);
        SCOPED_TRACE(trial);
        ASSERT_NO_THROW(ExpectPlayable(false));
    }
}

TEST_F(Reliability, AProgramThatHoldsTheSaveAtTheStartCostsNoRoundOnceItLetsGo) {
    Write(kMidGame);
    // The two promises fix the order: the game starts only after the reader has its transaction,
    // and the reader closes only when told to.
    std::promise<void> held, letGo;
    std::thread reader([&] {
        sqlite3* connection = nullptr;
        sqlite3_open(save.c_str(), &connection);
        // BEGIN alone takes no lock in SQLite. The SELECT starts the read, and the transaction
        // then stays open until the connection is closed.
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        held.set_value();
        letGo.get_future().wait();
        sqlite3_close(connection);
    });
    held.get_future().wait();

    int saidLocked = 0;
    const LogListener listener([&](LogLevel, std::string_view line) {
        saidLocked += line.find("cannot be written (database is locked)") != std::string_view::npos;
    });
    PrefValues played;
    {
        HeadlessGame game(options);
        MenuWalker walker(game.driver, 1);
        for (int round = 0; round < 2; ++round) {
            // The first round is played while the reader holds the save, the second after it has let go.
            if (round == 1) {
                // Exactly one message is expected for the whole first round, however often the
                // game tries to write. The same count after the second round shows that no write
                // was refused later.
                EXPECT_EQ(saidLocked, 1) << "the game did not find the save locked";
                letGo.set_value();
                // Waits until the connection is really closed, so the second round cannot still
                // run into the lock.
                reader.join();
            }
            walker.BuyUpgrades();
            Fight(game.driver);
            walker.WalkToNextRound();
        }
        // Copied while the game is running. The end of the block then closes the game before the
        // file is compared with this copy.
        played = Prefs::Get().All();
    }
    EXPECT_EQ(saidLocked, 1);
    // ROUND goes from 24 to 26, one for each round. The next check finds the same values in the
    // file, so the round played under the lock was written after all.
    EXPECT_EQ(played.at("ROUND"), PrefValue(std::get<int>(kMidGame.at("ROUND")) + 2));
    EXPECT_EQ(Read(), played);
}

// A campaign is the same on every run, so whatever a killed one leaves behind must be a state that an
// unharmed one passes through between two frames. A purchase is made within one frame.
TEST_F(ReliabilitySoak, AKilledCampaignLeavesOnlyWhatWholeFramesWrote) {
    // Writes the same save and uses the same walker seed each time, so frame numbers from one run
    // hold for the next. `afterFrame` is also called once before the first frame, which makes call
    // 0 the state as loaded.
    const auto play = [&](const std::function<void()>& afterFrame) {
        Write(kMidGame);
        HeadlessGame game(options);
        game.driver.afterFrame = [&](const GameDriver::FrameCost&) { afterFrame(); };
        afterFrame();
        MenuWalker walker(game.driver, 1);
        for (int round = 0; round < 2; ++round) {
            walker.BuyUpgrades();
            Fight(game.driver);
            walker.WalkToNextRound();
        }
    };

    std::vector<PrefValues> states;
    std::vector<long> changes;  // The frames that wrote something.
    long frames = 0;
    play([&] {
        // Records a state only when it differs from the one before. If values change at calls 0
        // and 12, `changes` is {0, 12}. A trial that picks 12 lights its fuse at call 11, and one
        // that picks 0 stays at 0.
        if (states.empty() || states.back() != Prefs::Get().All()) {
            states.push_back(Prefs::Get().All());
            changes.push_back(frames);
        }
        ++frames;
    });

    for (int trial = 0; trial < Trials(5); ++trial) {
        // The fuse is lit just before a frame that writes, so that many of the kills land inside a commit.
        const long lastSafeFrame = std::max(random.Pick(changes) - 1, 0L);
        const auto fuse = std::chrono::microseconds(random.Range(0, 1500));
        // The child plays in its own copy of the memory, so `states` in the parent stays as
        // recorded. The two share only the save file.
        const pid_t child = fork();
        if (child == 0) {
            play([&, frame = 0L]() mutable {
                // The counter lives in the lambda and rises with every call, so the fuse is lit
                // just once.
                if (frame++ != lastSafeFrame) return;
                // Detached, so the game goes on into the next frame while the fuse burns. SIGKILL
                // cannot be caught, so no destructor gets to finish a write.
                std::thread([fuse] {
                    std::this_thread::sleep_for(fuse);
                    kill(getpid(), SIGKILL);
                }).detach();
            });
            // If the campaign ends before the fuse does, the child waits here for the kill instead
            // of running on into the parent's checks.
            pause();
        }

        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended in any other way, such as by a crash, proves nothing about the kill
        // and stops the test.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_TRUE(Contains(states, Read())) << "killed after frame " << lastSafeFrame;
    }
}

}  // namespace

}  // namespace dustup
