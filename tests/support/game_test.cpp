/*
 * Boots the real game on a save in a temporary folder, works it by finger and watches it frame by
 * frame. Booting runs frames until the first map is active and its wipe open, and tapping waits
 * for its button in the same way. The checks all end in one hook that runs after each frame, and
 * those about payments read the save back from the disk every time. Since there is one hook, a new
 * check replaces the one before.
 */
#include "support/game_test.h"

#include "content/scenes/scene_list.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/platform/save_file.h"
#include "engine/platform/wall_clock.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/flow/level_loader.h"
#include "game/core/flow/maps.h"
#include "game/menus/videos/ads_controller.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {

// The base class has already started an engine with default settings. It is replaced here because
// the save folder, a member of this class, did not exist until now.
GameTest::GameTest() { Relaunch(); }

// This class's save folder is destroyed before the base class's members, so the engine has to let
// go of its save first.
GameTest::~GameTest() { engine.reset(); }

void GameTest::Boot(const BootOptions& options) {
    BootGame(options);
    AwaitFirstMap();
}

void GameTest::BootWithEmptyMaps(const BootOptions& options) {
    BootGame(options);
    std::vector<SceneDefinition> scenes = ListScenes(options);
    // Maps have build indices from 1 to kMapCount. Entry 0 keeps its own build, and the maps keep
    // their names, which `ArriveAt` goes by.
    for (int map = 1; map <= kMapCount; ++map) scenes[map].build = [](Scene&) {};
    World::Get().SetSceneList(std::move(scenes));
    AwaitFirstMap();
}

void GameTest::AwaitFirstMap() {
    ASSERT_TRUE(AdvanceUntil([] { return IsMap(ActiveScene().BuildIndex()); }));
    ASSERT_TRUE(ArriveAt(ActiveScene().Name()));
}

void GameTest::Relaunch(std::chrono::seconds pause) {
    // The settings are put together before the old engine goes, so its clock can still be read.
    // The new one starts at that time plus the pause.
    Restart({.platform = {.savePath = saveFolder / "save.db", .startTime = WallClock::Get().Now() + pause}});
}

bool GameTest::ArriveAt(std::string_view sceneName, Duration limit) {
    // A scene becomes active while the wipe still covers it, so the name alone is not enough.
    return AdvanceUntil([&] { return ActiveScene().Name() == sceneName && IsWipeOpen(); }, limit);
}

bool GameTest::IsWipeOpen() {
    return LevelLoader::instance->Owner().GetInChildren<Animator>()->IsPlaying("Open");
}

bool GameTest::CanTap(std::string_view buttonName) { return Ui::Get().TapPoint(buttonName).has_value(); }

bool GameTest::Tap(std::string_view buttonName, Duration limit) {
    if (!AdvanceUntil([&] { return CanTap(buttonName); }, limit)) return false;
    // No frame has run since the condition held, so the point is still there.
    TapAt(*Ui::Get().TapPoint(buttonName));
    return true;
}

void GameTest::TapAt(Vec2 point) {
    Input::Get().PressFinger(point);
    // A frame between press and lift lets the game see the finger down.
    Step();
    Input::Get().LiftFinger();
    Step(2);  // What the tap sets off covers the screen from the frame after.
}

bool GameTest::Shows(std::string_view text) { return Contains(Ui::Get().VisibleTexts(), text); }

PrefValues GameTest::Committed() const {
    // The running game holds its save, so a copy of the file and its log is read, as it stands on the disk.
    const TempFolder snapshot;
    // SQLite may leave committed data in the -wal file, so both files are copied, under names that
    // keep them together. Either may be absent.
    for (const char* name : {"save.db", "save.db-wal"}) {
        if (std::filesystem::exists(saveFolder / name))
            std::filesystem::copy_file(saveFolder / name, snapshot / name);
    }
    return SaveFile::At(snapshot / "save.db")->Load();
}

int GameTest::IntIn(const PrefValues& values, std::string_view key) {
    // A missing key and a value of another type both read as 0.
    const auto entry = values.find(key);
    return entry != values.end() && std::holds_alternative<int>(entry->second) ? std::get<int>(entry->second)
                                                                               : 0;
}

void GameTest::CheckEveryFrame(std::function<testing::AssertionResult()> check) {
    // The lambda carries its own frame count and falls silent after the first failure, so one
    // fault is not reported again for every later frame.
    afterEachFrame = [check = std::move(check), frame = 0, failed = false]() mutable {
        ++frame;
        if (failed) return;
        const testing::AssertionResult result = check();
        failed = !result;
        if (failed) ADD_FAILURE() << "After frame " << frame << " of the check: " << result.message();
    };
}

void GameTest::CheckEveryCommit(std::function<testing::AssertionResult(const PrefValues&)> check) {
    CheckEveryFrame([this, check = std::move(check)]() -> testing::AssertionResult {
        const testing::AssertionResult result = check(Committed());
        if (result) return result;
        return testing::AssertionFailure() << "the save: " << result.message();
    });
}

void GameTest::CheckCountsTowards(Ref<Text> counter, std::function<int()> balance, int mostAFrame) {
    // Reads the counter at once, so it must exist when the check is set up.
    CheckEveryFrame([=, before = ShownNumber(*counter)]() mutable {
        if (!counter) return testing::AssertionSuccess();  // Its screen has gone.
        const int shown = ShownNumber(*counter);
        const int now = balance();
        // The balance may lie on either side: from 100, a balance of 150 allows 100 to 150, and
        // one of 80 allows 80 to 100.
        const bool between = std::min(before, now) <= shown && shown <= std::max(before, now);
        // Zero means no limit. With 10, a counter at 100 may show up to 110, while a fall is not
        // limited.
        const bool paced = mostAFrame == 0 || shown <= before + mostAFrame;
        // Moves the starting point on to this frame and keeps the old number for the message.
        const int last = std::exchange(before, shown);
        if (between && paced) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the counter shows " << shown << " after " << last << ", with " << now << " in the balance";
    });
}

void GameTest::CheckStoredTogether(const std::string& recordKey, const std::string& paidKey, int unpaid,
                                   int paid) {
    CheckPaidWith([=](const PrefValues& saved) { return IntIn(saved, recordKey) == 1; }, recordKey + " set",
                  paidKey, unpaid, paid);
}

void GameTest::CheckPaidWithTheVideo(const std::string& paidKey, int unpaid, int paid) {
    // The request is open from the tap until the frame that pays it.
    const auto paidOut = [requested = false](const PrefValues&) mutable {
        const bool open = AdsController::instance->IsShowingVideo();
        requested |= open;
        return requested && !open;
    };
    CheckPaidWith(paidOut, "the video has paid", paidKey, unpaid, paid);
}

void GameTest::CheckPaidWith(std::function<bool(const PrefValues&)> recorded, std::string record,
                             const std::string& paidKey, int unpaid, int paid) {
    CheckEveryCommit([recorded = std::move(recorded), record = std::move(record), paidKey, unpaid,
                      paid](const PrefValues& saved) mutable {
        const int amount = IntIn(saved, paidKey);
        // Has to be called in every frame, whatever the amount, because the video's condition
        // keeps state between calls.
        const bool made = recorded(saved);
        // Fails both ways: for a payment without its record and for a record without its payment.
        if (amount == (made ? paid : unpaid)) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << paidKey << " " << amount << ", and " << record << ": " << (made ? "yes" : "no");
    });
}

}  // namespace dustup
