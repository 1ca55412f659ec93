/*
 * Builds the newcomer's help in two forms: a card of three picture lessons for the home screen and
 * a moving hand for the joystick. Both carry a UITutorial component. The row of lessons is built
 * separately, so other panels can show it too.
 */
#include "content/screens/home/tutorial_hints.h"

#include "content/screens/home/upgrade_cards.h"
#include "content/screens/kit/kit.h"
#include "game/menus/home/ui_tutorial.h"

namespace dustup {
namespace {

using namespace kit;

/// Traces a lying figure of eight around where it was placed.
class SteeringHand : public Component {
public:
    void Update() override {
        constexpr float kPeriod = 2.4f;
        // The height swings twice for each swing across, and that draws the eight. The position is
        // set outright, so the hand's own offset is lost; it circles (30, -60) from its anchor,
        // from -120 to 180 across and from -120 to 0 in height.
        Require<RectTransform>().SetAnchoredPosition(
            {30 + 150 * Wave(kPeriod), -60 + 60 * Wave(kPeriod / 2)});
    }
};

void AddLesson(Under row, std::string_view picture, std::string_view title, std::string_view detail) {
    GameObject& lesson = AddGroup(row, std::string(title), Place::Sized(316, 284));
    AddIcon(lesson, picture, Place::Top({0, -84}, {152, 152}));
    AddText(lesson, title, kInkText, Place::Bottom({0, 102}, {300, 50}));
    AddText(lesson, detail, kMutedText.Sized(30).In(kOffColor).Wrapped(), Place::Bottom({0, 44}, {300, 70}));
}

}  // namespace

void AddLessons(Under parent, const Place& place) {
    // Three lessons of 316 and two gaps of 8 fill 964 exactly, so a narrower place can't hold
    // them.
    const LayoutGroup& row = AddRow(parent, "Lessons", 8, place);
    AddLesson(row, "hint_move", "MOVE", "Drag anywhere\nto run and punch");
    AddLesson(row, "hint_grab", "GRAB", "Walk up to the\nknocked-out");
    AddLesson(row, "hint_throw", "THROW", "Swing round, then\nlift your finger");
}

GameObject& AddTutorialCanvas(Scene& scene) {
    GameObject& canvas = AddCanvas(scene, std::string(UITutorial::kCanvasName), UITutorial::kCanvasOrder);

    // It covers the upgrades, which a newcomer cannot pay for yet.
    const Place place = Place::Bottom(kUpgradeCardsPlace.offset + Vec2(0, 16), {1008, 312});
    const Panel& card = AddPanel(AddSafeColumn(canvas), "How To Play", kPanel, place);
    // The component sits on the card, although the caller gets the canvas.
    card.Owner().Add<UITutorial>();
    AddLessons(card, Place::Fill({.bottom = 14}));
    return canvas;
}

void AddSteeringHint(Under joystickPanel) {
    // A point without size, so the offsets below count from it. At its highest the hand's icon
    // reaches 85, well under the lower text, which begins at 183.
    GameObject& hint = AddGroup(joystickPanel, "Steering Hint", Place::Bottom({0, 290}, {0, 0}));
    hint.Add<UITutorial>();
    AddText(hint, "Drag to move", kTitleText.Sized(68), Place::Center({0, 285}, {900, 100}));
    AddText(hint, "Let go to throw", kValueText.Sized(44), Place::Center({0, 218}, {900, 70}));
    AddIcon(hint, "hand", Place::Sized(170, 170)).Owner().Add<SteeringHand>();
}

}  // namespace dustup
