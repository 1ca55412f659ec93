#pragma once

#include <functional>
#include <string_view>

#include "content/boot.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace dustup {

class Text;

/// The real game with no window, on a fresh save. To start from another save, write to `prefs()` before
/// booting.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    static Prefs& prefs() { return Prefs::Get(); }

    /// Starts the game and runs until the wipe has opened on the first map.
    void Boot(const BootOptions& options = {});

    /// The same with every map an empty scene, which is quicker. Follow it with `Load` for a scene of your
    /// own.
    void BootWithEmptyMaps(const BootOptions& options = {});

    /// Quits, and after `pause` starts a new engine on the same save. Boot again to go on.
    void Relaunch(std::chrono::seconds pause = 0s);

    /// Runs until that scene is active and the wipe is open. False if that does not happen in time.
    bool ArriveAt(std::string_view sceneName, Duration limit = 20s);

    static bool IsWipeOpen();

    /// Whether a finger could press a button of that name now.
    static bool CanTap(std::string_view buttonName);

    /// Waits until it can, and taps it as a finger would. False if the button does not come in time.
    bool Tap(std::string_view buttonName, Duration limit = 20s);
    /// A finger's tap on that point of the screen, whatever lies there.
    void TapAt(Vec2 point);

    /// Whether exactly this text is on the screen.
    static bool Shows(std::string_view text);

    /// What the save file holds: all that the frames so far have committed, which is what a game killed now
    /// would leave.
    PrefValues Committed() const;
    static int IntIn(const PrefValues& values, std::string_view key);

    /// From now on, checks after every frame that `check` passes, and reports the first frame that fails.
    void CheckEveryFrame(std::function<testing::AssertionResult()> check);
    /// The same for what the save file holds.
    void CheckEveryCommit(std::function<testing::AssertionResult(const PrefValues&)> check);
    /// The same for a counter of a balance: each frame it shows a number between what it showed the frame
    /// before and what the balance holds now, so that it only ever moves towards the balance; and, given
    /// `mostAFrame`, it goes up by no more than that. The check ends with the counter's screen.
    void CheckCountsTowards(Ref<Text> counter, std::function<int()> balance, int mostAFrame = 0);
    /// From now on, checks after every frame that the save holds `paidKey` at `unpaid` while `recordKey` is
    /// unset, and at `paid` once it is 1: a game killed in any frame keeps the record with its payment, or
    /// neither.
    void CheckStoredTogether(const std::string& recordKey, const std::string& paidKey, int unpaid, int paid);
    /// The same for what a video pays: the save holds `paidKey` at `unpaid` until the video asked for next
    /// has paid, and at `paid` from the frame in which it does.
    void CheckPaidWithTheVideo(const std::string& paidKey, int unpaid, int paid);

private:
    void AwaitFirstMap();
    /// `recorded` says whether the save should hold the payment, and `record` names what it goes with.
    void CheckPaidWith(std::function<bool(const PrefValues&)> recorded, std::string record,
                       const std::string& paidKey, int unpaid, int paid);

    TempFolder saveFolder;
};

}  // namespace dustup
