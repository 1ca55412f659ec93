/*
 * Adds the controller for rewarded videos and a full-screen card with a countdown. The card starts
 * hidden, and its component is given the canvas, the dial and the number to work on. The close
 * button reports to that same component.
 */
#include "content/screens/video_screen.h"

#include "content/screens/kit/kit.h"
#include "game/menus/videos/ads_controller.h"
#include "game/menus/videos/video_card.h"

namespace dustup {

using namespace kit;

void AddVideoPlayer(Scene& scene) {
    auto& controller = scene.Add<AdsController>();
    controller.applicationKey = "d057a9b1";

    // It sits on the controller's object rather than on the canvas, so hiding the canvas does not
    // switch the component off too.
    auto& card = controller.Owner().Add<VideoCard>();
    GameObject& canvas = Hidden(MakeCanvas(controller.Owner().CreateChild("Video Card"), kVideoOrder));
    card.card = canvas;
    AddBackdrop(canvas, {0.5f, 0.5f}).Require<Panel>().style.hue = {kPink.lip, kWellColor};

    GameObject& column = AddSafeColumn(canvas);
    AddIcon(column, "video", Place::Center({0, 470}, {300, 300}));
    const CountdownParts countdown = AddCountdown(column, Place::Center({0, 20}, {420, 420}));
    card.timeBar = countdown.dial;
    card.secondsText = countdown.number;
    AddText(column, "Your reward is on its way", kTitleText.Sized(68), Place::Center({0, -320}, {980, 100}));
    AddText(column, "Close early and you miss it", kValueText.In(kQuietColor),
            Place::Center({0, -420}, {980, 70}));

    const Place corner = Place::TopRight({-kSideMargin - kIconButtonSize / 2, kHeaderY}, {});
    AddIconButton(column, "CloseVideo", "close", corner, kRed).OnClick(card, &VideoCard::CloseClicked);
}

}  // namespace dustup
