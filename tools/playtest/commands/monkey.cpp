/*
 * Throws random input at the game by the minute, then brings it back to the start of a round so
 * that the next minute has something to play. Act draws weighted deeds, and Watch, hooked to the
 * end of frames, counts frames and scenes and notes when a round begins. PlayAMinute depends on
 * that count to stop, and ReachARoundsStart on that note to know whether a fight must be finished
 * first.
 */
#include "playtest/commands/monkey.h"

#include <map>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/core/round/game_events.h"
#include "playtest/fight.h"
#include "playtest/menu_walker.h"

namespace dustup {
namespace {

constexpr int kFramesInAMinute = 3600;
constexpr int kDraggingFinger = 0;
constexpr std::string_view kDialogExits[] = {"CloseVideo", "Resume", "Stay", "Cancel", "ConfirmName"};

class Monkey {
public:
    explicit Monkey(const PlaytestOptions& options)
        : game(options), whim(options.engine.seed), walker(driver, options.engine.seed) {
        driver.afterFrame = [this](const GameDriver::FrameCost&) { Watch(); };
    }

    void PlayAMinute() {
        for (const long end = frames + kFramesInAMinute; frames < end;) {
            Act();
            // Mostly in a hurry, so that taps land during wipes, flights and countdowns.
            driver.Wait(whim.Chance(0.9f) ? whim.Range(0.f, 0.4f) : whim.Range(1.f, 5.f));
        }
    }

    void ReachARoundsStart() {
        Input::Get().LiftFinger(kDraggingFinger);
        // Closing one dialog can uncover another, so the exits are tried three times, with a wait
        // for the screens to settle.
        for (int tries = 0; tries < 3; ++tries) {
            driver.Wait(3);
            for (const std::string_view exit : kDialogExits) {
                if (driver.CanTap(exit)) driver.Tap(exit);
            }
        }
        driver.Wait(1);
        if (IsInARound() && Fight(driver).result == FightResult::Timeout) {
            throw std::runtime_error(fmt::format("a round on {} was never decided", ActiveScene().Name()));
        }
        walker.WalkToAStart();
    }

    JsonObject Report() const {
        JsonObject scenes;
        for (const auto& [name, count] : visits) scenes.Add(name, count);
        return JsonObject().Add("taps", taps).Add("scenes", scenes).Add("rounds", rounds);
    }

private:
    void Act() {
        using Deed = std::pair<int, void (Monkey::*)()>;
        // The weights add up to 100, so a roll from 0 to 99 finds a deed. A roll of 50 leaves 4
        // after the first entry and -6 after the second, so it taps anywhere.
        static constexpr Deed kDeedsInAHundred[] = {
            {46, &Monkey::TapAButton},  {10, &Monkey::TapAnywhere}, {30, &Monkey::Drag},
            {6, &Monkey::GoBack},       {2, &Monkey::Pause},        {2, &Monkey::Type},
            {4, &Monkey::ChangeVideos},
        };
        int roll = whim.Range(0, 100);
        for (const auto& [chance, deed] : kDeedsInAHundred) {
            roll -= chance;
            if (roll < 0) return (this->*deed)();
        }
    }

    void TapAButton() {
        std::vector<Ui::PressableButton> buttons = Ui::Get().PressableButtons();
        std::erase_if(buttons, [](const Ui::PressableButton& button) {
            return button.name == "Quit" || button.name == "Exit";
        });
        // Checked after the removal, which may leave nothing to pick from.
        if (buttons.empty()) return;

        const Vec2 point = whim.Pick(buttons).point;
        // One time in five it taps twice at the same point, even if the first tap has moved or
        // closed the button.
        for (int times = whim.Chance(0.2f) ? 2 : 1; times > 0; --times) Tap(point);
    }

    void TapAnywhere() { Tap(AnyPoint()); }

    void Tap(Vec2 point) {
        driver.TapAt(point);
        ++taps;
    }

    void Drag() {
        Input& input = Input::Get();
        if (dragging && whim.Chance(0.4f)) {
            input.LiftFinger(kDraggingFinger);
            dragging = false;
            return;
        }
        if (!std::exchange(dragging, true)) input.PressFinger(AnyPoint(), kDraggingFinger);
        // A frame passes between press and move, so the game sees the finger land before it
        // slides.
        driver.Step();
        input.MoveFinger(AnyPoint(), kDraggingFinger);
    }

    void GoBack() { Input::Get().PressKey(Key::Back); }

    void Pause() {
        Application::Get().SetPaused(true);
        // The clock jumps by up to 30 hours while paused, so the game resumes as if after a long
        // absence.
        WallClock::Get().Advance(std::chrono::hours(whim.Range(0, 30)));
        driver.Wait(0.2);
        Application::Get().SetPaused(false);
        dragging = false;
    }

    void Type() {
        // Covers a short and a long entry, bytes that are not valid UTF-8, non-Latin letters,
        // format marks with a line break, and a lone space.
        constexpr std::string_view kTexts[] = {"a", "WWWWWWWWWWWWWWWWWWWWWWWW", "\xff\xc3", "名前", "{}%s\n",
                                               " "};
        Input::Get().TypeText(whim.Pick(kTexts));
    }

    void ChangeVideos() {
        // Reward is listed twice to double its chance.
        constexpr VideoOutcome kOutcomes[] = {VideoOutcome::Reward, VideoOutcome::Reward, VideoOutcome::Close,
                                              VideoOutcome::Fail, VideoOutcome::None};
        Platform::Get().videos.outcome = whim.Pick(kOutcomes);
    }

    Vec2 AnyPoint() { return Vec2{whim.Value(), whim.Value()} * Screen::Get().Size(); }

    bool IsInARound() const { return begunRound && !begunRound->RoundIsOver; }

    void Watch() {
        ++frames;
        // A scene is counted and subscribed to once, when the reference is empty, not on each
        // frame.
        if (scene) return;

        scene = ActiveScene();
        ++visits[scene->Name()];
        if (GameEvents* round = GameEvents::Existing()) {
            round->LevelStartEvent.Subscribe(round, [this, round] {
                begunRound = round;
                ++rounds;
            });
        }
    }

    // Members are built in this order, and driver and walker rest on game, so game must stay
    // first.
    HeadlessGame game;
    GameDriver& driver = game.driver;
    Random whim;
    MenuWalker walker;

    Ref<Scene> scene;
    Ref<GameEvents> begunRound;
    std::map<std::string, int> visits;
    long frames = 0;
    int taps = 0;
    int rounds = 0;
    bool dragging = false;
};

}  // namespace

JsonObject LetMonkeyPlay(const PlaytestOptions& options, int minutes) {
    Monkey monkey(options);
    for (int minute = 0; minute < minutes; ++minute) {
        monkey.PlayAMinute();
        monkey.ReachARoundsStart();
    }
    return monkey.Report();
}

}  // namespace dustup
