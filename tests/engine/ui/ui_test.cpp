/*
 * Drives the user interface with simulated fingers and keys and checks layout, presses and
 * controls. Buttons append their names to one string, so its text tells which were clicked, how
 * often and in what order, while a counter records the presses that the game got to see. Layout
 * and input are worked through in steps, so a test steps after it changes something and before it
 * looks. Most places are given in canvas units and touches in pixels, two units to a pixel.
 */
#include "engine/ui/ui.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/utf8.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

constexpr Vec2 kMiddle{270, 480};  // Of the default screen, on which a canvas unit is half a pixel.

class UiTest : public EngineTest {
protected:
    UiTest() {
        // Counts fingers that reach the game's own event. A press that a widget keeps for itself
        // does not raise the count.
        Input::Get().FingerDown.Subscribe(&canvas, [this](const Finger&) { ++gameTouches; });
    }

    // A canvas with a higher order lies over the others and is asked first about a touch.
    static GameObject& NewCanvas(int order) {
        auto& made = ActiveScene().Add<Canvas>();
        made.sortingOrder = order;
        return made.Owner();
    }

    template <class T>
    static T& Make(GameObject& parent, std::string name, const Place& place) {
        return AddRect(parent, std::move(name), place).Owner().Add<T>();
    }

    Button& MakeButton(GameObject& parent, const std::string& name, const Place& place) {
        auto& button = Make<Button>(parent, name, place);
        // The name is captured by value, since the handler outlives this call.
        button.onClick.Subscribe(&button, [this, name] { clicks += name; });
        return button;
    }

    /// Ten rows, "0" to "9", each 200 high, of which three show.
    ScrollView& MakeList() {
        auto& list = Make<ScrollView>(canvas, "List", Place::Sized(600, 600));
        auto& rows = Make<LayoutGroup>(list.Owner(), "Rows", Place::TopStrip(0));
        rows.columns = LayoutGroup::kColumn;
        // Ten rows of 200 make the content 2000 high, and with 600 in view it can scroll by 1400.
        rows.fitHeight = true;
        list.content = rows.Frame();
        for (int i = 0; i < 10; ++i) MakeButton(rows.Owner(), std::to_string(i), Place::Sized(600, 200));
        // Lets the layout place the rows before anyone touches them.
        Step();
        return list;
    }

    // Presses, moves in ten steps of a frame each and then lifts, which takes eleven frames or
    // about 0.18 s. A tap is the same with no distance and lasts as long, which matters wherever
    // time counts.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Get().PressFinger(from);
        for (int i = 1; i <= 10; ++i) {
            Input::Get().MoveFinger(Lerp(from, to, static_cast<float>(i) / 10));
            Step();
        }
        Input::Get().LiftFinger();
        Step();
    }
    void Tap(Vec2 point) { Swipe(point, point); }

    // Joins the names in the order in which the interface lists its buttons, which the tests
    // compare as it is.
    static std::string Pressable() {
        std::string names;
        for (const auto& button : Ui::Get().PressableButtons()) names += button.name;
        return names;
    }

    GameObject& canvas = NewCanvas(0);
    std::string clicks;
    int gameTouches = 0;
};

TEST_F(UiTest, AnchorsCarryAMovedRectangleThroughAChangeOfWindow) {
    auto& safe = Make<SafeArea>(canvas, "Safe", Place::Fill());
    safe.maxWidth = 1080;
    RectTransform& corner = AddRect(safe.Owner(), "Corner", Place::TopRight({-100, -100}, {80, 80}));
    corner.Owner().SetLocalPosition(corner.Owner().LocalPosition() + Vec3(0, -20, 0));
    Step();
    // The corner ends up 100 and 120 units from the top right, which is 50 and 60 pixels: 540 - 50
    // = 490 and 960 - 60 = 900.
    EXPECT_TRUE(Near(corner.Position(), {490, 900, 0}));

    Screen::Get().Resize(540, 1170);
    Screen::Get().safeInsets.top = 30;
    Step();
    // The top inset takes 30 pixels off: 1170 - 30 - 60 = 1080.
    EXPECT_TRUE(Near(corner.Position(), {490, 1080, 0}));

    Screen::Get().Resize(2000, 960);
    Step();
    // The safe area is held to 1080 units, or 540 pixels, about the middle at 1000. Its right edge
    // is at 1270, and 50 less is 1220. The inset still applies, so y is 960 - 30 - 60 = 870.
    EXPECT_TRUE(Near(corner.Position(), {1220, 870, 0}));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-100, -120));
}

TEST_F(UiTest, ARectangleKeepsItsPlaceAndSizeUnderANewParent) {
    RectTransform& box = AddRect(canvas, "Box", Place::TopLeft({200, -200}, {100, 100}));
    // It is stretched between the canvas's edges, so its size depends on its parent. Under a box
    // of 100 by 100 its offsets have to be worked out anew to keep the same area.
    RectTransform& flier = AddRect(canvas, "Flier", Place::Fill({.left = 500, .top = 900}));
    const Rect before = flier.ScreenArea();

    flier.Owner().SetParent(&box.Owner());
    Step();
    EXPECT_EQ(flier.ScreenArea(), before);
}

TEST_F(UiTest, AGridClosesUpOverHiddenChildren) {
    auto& grid = Make<LayoutGroup>(canvas, "Grid", Place::Sized(210, 0));
    grid.columns = 2;
    grid.spacing = {10, 20};
    grid.fitHeight = true;
    for (int i = 0; i < 4; ++i) AddRect(grid.Owner(), "Cell", Place::Sized(100, 50));
    grid.Owner().Child(0).SetActive(false);
    Step();

    // Three cells are left and fill two rows, so the height is 50 + 20 + 50 = 120.
    EXPECT_EQ(grid.Frame().Size(), Vec2(210, 120));
    // The third child moves up to second place, at the top right: half of 100 + 10 across and half
    // of 50 + 20 up. The last one starts the second row.
    EXPECT_TRUE(Near(grid.Owner().Child(2).LocalPosition(), {55, 35, 0}));
    EXPECT_TRUE(Near(grid.Owner().Child(3).LocalPosition(), {-55, -35, 0}));
}

TEST_F(UiTest, OnlyTheTopmostButtonGetsATapAndTheGameSeesNone) {
    Button& top = MakeButton(NewCanvas(5), "Top", Place::Sized(200, 200));
    MakeButton(canvas, "Under", Place::Sized(200, 200));
    Tap(kMiddle);
    // A disabled button still takes the touch, so neither the button under it nor the game gets
    // this tap.
    top.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(Pressable(), "");
    // Shrunk to nothing it covers nothing, and the next tap goes through to the button beneath.
    top.Owner().SetLocalScale(kZero);
    Tap(kMiddle);

    EXPECT_EQ(clicks, "TopUnder");
    EXPECT_EQ(gameTouches, 0);
    Tap({10, 10});
    EXPECT_EQ(gameTouches, 1);
}

// On the default screen a canvas unit is half a pixel, so a fingertip of 120 units is 60 pixels, until 44
// points are more.
TEST_F(UiTest, AButtonReachesAFingertipAroundWhatItShowsAtTheScreensDensity) {
    MakeButton(canvas, "S", Place::Sized(40, 40));  // 20 pixels across, from x = 260 to 280.
    struct Case {
        float pixelsPerPoint;
        float x;
        std::string_view clicks;
    };
    // The button's middle is at x = 270. At one pixel a point the fingertip's 60 pixels win over
    // 44, so it reaches to 300. At two, 44 points are 88 pixels and it reaches to 314.
    for (const Case& each : {Case{1, 298, "S"}, Case{1, 302, ""}, Case{2, 312, "S"}, Case{2, 316, ""}}) {
        clicks.clear();
        Screen::Get().pixelsPerPoint = each.pixelsPerPoint;
        Tap({each.x, 480});
        EXPECT_EQ(clicks, each.clicks) << each.pixelsPerPoint << " pixels a point, at x = " << each.x;
    }
}

TEST_F(UiTest, NeighboursSplitTheRoomBetweenThemAndEachKeepsWhatItShows) {
    // Drawn 20 pixels across: A from x = 230 to 250, B from 280 to 300, and the disabled C below A, from
    // y = 435 to 455. Each wants 60 pixels.
    MakeButton(canvas, "A", Place::Center({-60, 0}, {40, 40}));
    MakeButton(canvas, "B", Place::Center({40, 0}, {40, 40}));
    MakeButton(canvas, "C", Place::Center({-60, -70}, {40, 40})).interactable = false;
    Step();
    const std::pair<Vec2, std::string_view> cases[] = {
        {{264, 480}, "A"}, {{266, 480}, "B"},  // The middle of the room that both want.
        {{206, 480}, "A"}, {{204, 480}, ""},   // What A gave B it takes on its other side.
        {{324, 480}, "B"}, {{326, 480}, ""},   //
        {{240, 457}, "A"}, {{240, 453}, ""},   // C keeps what it shows, though it answers nothing.
        {{240, 513}, "A"}, {{240, 517}, ""},   //
    };
    // Both want x = 260 to 270, so they meet at 265. A then spans 205 to 265 and B 265 to 325,
    // each still 60 wide. Downwards A stops at C's upper edge, 455, and so reaches up to 515.
    for (const auto& [point, name] : cases) {
        clicks.clear();
        Tap(point);
        EXPECT_EQ(clicks, name) << point.x << ", " << point.y;
    }

    const std::vector<Ui::PressableButton> buttons = Ui::Get().PressableButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // The areas may touch but not overlap, or a point would belong to two buttons.
    EXPECT_EQ(buttons[0].area.Intersection(buttons[1].area).Width(), 0);
}

TEST_F(UiTest, AReachStaysInsideItsMaskAndGoesOverOnlyWhatItLiesOn) {
    // A window from y = 430 to 530, whose button touches its top edge.
    auto& window = Make<Mask>(canvas, "Window", Place::Sized(200, 200));
    MakeButton(window.Owner(), "M", Place::Center({0, 80}, {40, 40}));
    // A dialog over a dimmer up to y = 400, with a button beside one of the screen beneath it.
    MakeButton(canvas, "Under", Place::Center({-200, -300}, {40, 40}));  // From x = 160 to 180.
    GameObject& dialog = NewCanvas(5);
    // Takes the touches on everything beneath it, so Under no longer competes for room with the
    // dialog's button.
    Make<Widget>(dialog, "Dimmer", Place::Fill({.top = 1120})).blocksTouches = true;
    MakeButton(dialog, "D", Place::Center({-160, -300}, {40, 40}));  // From x = 180 to 200.

    const std::pair<Vec2, std::string_view> cases[] = {
        {{270, 532}, ""},
        {{270, 472}, "M"},  // What the mask cuts off M finds room below.
        {{165, 330}, "D"},
        {{218, 330}, "D"},  // The dimmer covers Under, whose room D takes.
    };
    // M is drawn from y = 510 to 530 and wants 490 to 550. The mask ends at 530, so the 20 pixels
    // lost above are added below and it reaches down to 470.
    for (const auto& [point, name] : cases) {
        clicks.clear();
        Tap(point);
        EXPECT_EQ(clicks, name) << point.x << ", " << point.y;
    }
    // The tap at y = 532 hits no widget. Those on the dimmer's canvas and inside the window are
    // all taken.
    EXPECT_EQ(gameTouches, 1) << "only the finger beyond the mask reaches the game";
}

TEST_F(UiTest, AButtonsAreaIsTheLargestRectangleThatNothingDrawnAboveTakesFrom) {
    // A pill from x = 170 to 370, whose reach runs from y = 450 to 510, and over its right end a tray from
    // x = 310 to 420 and y = 480 to 620 with a button in it, from y = 540 to 580.
    MakeButton(canvas, "Pill", Place::Sized(400, 40));
    auto& tray = Make<Widget>(NewCanvas(5), "Tray", Place::Center({190, 140}, {220, 280}));
    tray.blocksTouches = true;
    MakeButton(tray.Owner(), "Sound", Place::Center({0, 20}, {40, 40}));
    Step();

    const std::vector<Ui::PressableButton> buttons = Ui::Get().PressableButtons();
    ASSERT_EQ(Pressable(), "PillSound");
    // Of what the tray leaves, the part beside it, 140 by 60, beats the strip below it, 200 by 30.
    EXPECT_EQ(buttons[0].area, (Rect{{170, 450}, {310, 510}}));
    EXPECT_EQ(buttons[1].area, (Rect{{335, 530}, {395, 590}}));
    for (const Ui::PressableButton& button : buttons) {
        // The four corners and the middle, as fractions of the area, moved half a pixel inwards so
        // that no tap falls on the border itself. A tap anywhere in a reported area has to reach
        // its own button.
        for (const Vec2& spot : {Vec2(0), Vec2(1), Vec2(0, 1), Vec2(1, 0), Vec2(0.5f)}) {
            clicks.clear();
            Tap(button.area.Inset(0.5f).At(spot));
            EXPECT_EQ(clicks, button.name) << spot.x << ", " << spot.y;
        }
    }
}

TEST_F(UiTest, APressIsNoClickIfItEndsElsewhereOrUnderACoverOrIsLost) {
    Button& button = MakeButton(canvas, "Buy", Place::Sized(200, 200));
    // Begins on the button and ends away from it.
    Swipe(kMiddle, {10, 10});

    Input::Get().PressFinger(kMiddle);
    // Here the fingers are lost instead of lifted, and that must not count as a release on the
    // button.
    Input::Get().CancelFingers();
    Step();

    Input::Get().PressFinger(kMiddle);
    // The press has to be taken in before the cover appears, so that only the release happens
    // under it.
    Step();
    EXPECT_TRUE(button.IsPressed());
    Make<Widget>(canvas, "Cover", Place::Fill()).blocksTouches = true;
    Input::Get().LiftFinger();
    Step();

    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(UiTest, ACooldownMakesADoubleTapOneClick) {
    // A tap takes about 0.18 s, so the second ends well within 0.4 s of the first click and is
    // dropped. After a further 0.4 s the button answers again.
    MakeButton(canvas, "x", Place::Sized(200, 200)).cooldown = 0.4f;
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(clicks, "x");
    Advance(0.4s);
    Tap(kMiddle);
    EXPECT_EQ(clicks, "xx");
}

TEST_F(UiTest, ADragThatStartsOnARowScrollsAndMaskedRowsCannotBePressed) {
    ScrollView& list = MakeList();
    // The list shows y = 330 to 630, so this taps at 280, where the fourth row lies hidden by the
    // mask. It must not click.
    Tap(kMiddle + Vec2(0, -200));
    EXPECT_EQ(Pressable().substr(0, 3), "012");

    // The finger travels 450 pixels, or 900 units, and letting go in motion carries the list on to
    // its end at 1400 within the 3 s. Beginning on a row must not click it.
    Swipe(kMiddle, kMiddle + Vec2(0, 450));
    Advance(3s);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(list.content->AnchoredPosition().y, 1400, 0.5f);

    Tap(kMiddle);
    // At the end the rows 7, 8 and 9 are in view, and 8 is the one in the middle.
    EXPECT_EQ(clicks, "8");
    // The first row has been scrolled out of the mask, so there is no point at which it can be
    // tapped.
    EXPECT_FALSE(Ui::Get().TapPoint("0"));
}

TEST_F(UiTest, TheJoystickTiltsFromWhereTheFingerLandsAndSharesIt) {
    auto& stick = Make<Joystick>(canvas, "Joystick", Place::Fill());
    Input::Get().PressFinger({100, 100});
    // The tilt is measured from the point of landing, so half a radius to the right gives 0.5
    // wherever the finger came down.
    Input::Get().MoveFinger({100 + stick.RadiusInPixels() / 2, 100});
    Step();
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);

    Input::Get().PressFinger(kMiddle, 1);
    Input::Get().LiftFinger(1);
    // Far beyond the radius, so the tilt is capped at 1. The finger that holds the stick still
    // steers after another has come and gone.
    Input::Get().MoveFinger({100, 900});
    Step();
    EXPECT_FLOAT_EQ(stick.Vertical(), 1);
    EXPECT_EQ(gameTouches, 1) << "a second finger must not stop the first one's run";

    // Switching the stick off must let go of the finger, or the fighter would run on with the last
    // tilt.
    stick.Owner().SetActive(false);
    Input::Get().MoveFinger({100, 800});
    Step();
    EXPECT_EQ(stick.Vertical(), 0);
}

TEST_F(UiTest, ASliderFollowsTheFingerUpToItsEnd) {
    auto& slider = Make<Slider>(canvas, "Slider", Place::Sized(400, 60));
    Tap(kMiddle + Vec2(-50, 0));
    // The track runs from x = 170 to 370, so a tap at 220 is 50 of 200 pixels along.
    EXPECT_FLOAT_EQ(slider.value, 0.25f);
    // Ends past the right end and far below the track: the value stops at 1, and the slider keeps
    // following a finger that has left it.
    Swipe(kMiddle, {539, 0});
    EXPECT_FLOAT_EQ(slider.value, 1);
}

TEST_F(UiTest, AFieldTakesWholeCharactersUpToItsLimit) {
    auto& field = Make<TextField>(canvas, "Name", Place::Sized(400, 100));
    field.maxCharacters = 4;
    // Nothing has the focus yet, so this text must be lost and not saved up for the field.
    Input::Get().TypeText("unheard");
    Tap(kMiddle);
    // The broken byte and the line break are dropped, and of the six characters left the limit
    // admits four. Backspace then removes a whole one, three bytes long, which leaves three.
    Input::Get().TypeText("é\xFF\n日本語です");
    Step();
    Input::Get().PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(field.String(), "é日本");

    field.Owner().SetActive(false);
    // A hidden field must give up the keyboard, as no tap elsewhere will come to take its focus
    // away.
    EXPECT_FALSE(Input::Get().wantsText);
}

TEST(Utf8, CleaningDropsEveryKindOfBrokenSequence) {
    // In turn: a stray continuation byte, an overlong form, a sequence cut short, a surrogate, a
    // value above the Unicode range and a byte that UTF-8 never uses.
    for (const char* broken : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // Each stands once before the z and once at the end, so a sequence cut short must neither
        // swallow the next character nor read past the text.
        EXPECT_EQ(CleanLine(std::string("a") + broken + "z" + broken, 9), "az");
    }
}

TEST_F(UiTest, AnyTextStaysInsideItsRectangle) {
    auto& text = Make<Text>(canvas, "Text", Place::Sized(300, 100));
    // These include an empty text, one word too long to break, more lines than fit, a script
    // without spaces and broken bytes among mixed scripts.
    const std::string samples[] = {"",
                                   "one two three four five",
                                   std::string(500, 'W'),
                                   "a\nb\nc\nd\ne\nf",
                                   "日本語のとても長い名前ですよね",
                                   "\xFF\xFE Ω ب \xE2"};
    for (const bool wrap : {false, true}) {
        for (const std::string& sample : samples) {
            text.style.wrap = wrap;
            text.SetText(sample);
            // The extra tenth allows for rounding in the sums of glyph widths.
            EXPECT_LE(text.Lines().Width(), 300.1f) << sample;
            EXPECT_LE(text.Lines().Height(), 100.1f) << sample;
        }
    }

    // Wrapping is still on from the last round of the loop. The text must then break into two
    // lines at its full size, and not shrink to fit on one.
    text.SetText("one two three");
    EXPECT_EQ(text.Lines().Lines().size(), 2u);
    EXPECT_EQ(text.Lines().Size(), text.style.size);
}

}  // namespace
}  // namespace dustup
