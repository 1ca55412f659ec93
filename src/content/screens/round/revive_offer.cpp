/*
 * Builds the popup that offers a knocked-out player a revival: a countdown dial, a picture of the
 * player's fighter, and buttons to watch a video, decline or revive for free. RevivePanel sits on
 * the canvas, holds the parts it changes and receives all three clicks. The canvas starts hidden
 * and is returned for the caller to open.
 */
#include "content/screens/round/revive_offer.h"

#include "content/screens/kit/kit.h"
#include "content/skins/skin_figure.h"
#include "game/core/hud/revive_panel.h"

namespace dustup {

using namespace kit;

/// The player's own fighter, flat on its back with stars round its head.
void AddKnockedOutFigure(Under parent, const Place& place) {
    constexpr float kScale = 82;
    constexpr float kHalfLength = 2.1f;  ///< Of a fighter lying down, in its own units.
    GameObject& frame = AddGroup(parent, "Knocked Out", place);
    GameObject& stand = AddModelStand(frame, "Fighter", kScale, Place::Center({0, -8}, {0, 0}));
    // A quarter turn lays the figure along x with its head to the left. Moving it right by half
    // its length centres it on the stand: 2.1 units at a scale of 82 are about 172 on the canvas.
    // The head thus ends up near -172, which is where the stars are gathered.
    GameObject& lying = stand.CreateChild("Lying", {kHalfLength, 0, 0}, Euler(0, 0, 90));
    AddOwnSkinFigure(lying, Stance::Sprawl, Mood::Dazed);

    constexpr std::pair<Vec2, float> kStars[] = {{{-230, 90}, 60}, {{-150, 120}, 44}, {{-290, 40}, 40}};
    for (const auto& [spot, size] : kStars) AddIcon(frame, "sparkle", Place::Center(spot, {size, size}));
}

GameObject& AddReviveOffer(Scene& scene, GameObject& hud) {
    GameObject& canvas = Hidden(AddCanvas(scene, "Revive Offer", kPopupOrder));
    auto& offer = canvas.Add<RevivePanel>();
    offer.hud = hud;
    AddDimmer(canvas);

    Panel& panel = AddPanel(canvas, "Panel", kPanel, Place::Center({0, 20}, {812, 1100}));
    panel.Owner().Add<PopIn>();
    AddRibbon(panel, "KNOCKED OUT!", kRed, Place::Top({0, 10}, {796, 150}));

    const CountdownParts countdown = AddCountdown(panel, Place::Top({0, -320}, {404, 404}));
    offer.timeBar = countdown.dial;
    offer.timerText = countdown.number;
    // A second dial inside the first, 12 in from its edge. It has no track, so the main dial stays
    // visible where this one is empty.
    auto& afterglow = AddWidget<Dial>(countdown.dial, "Afterglow", Place::Fill(Insets::All(12)));
    afterglow.hue = Hue::Flat(kCream.top);
    afterglow.thickness = 10;
    afterglow.hasTrack = false;
    offer.effectBar = afterglow;
    AddKnockedOutFigure(panel, Place::Top({0, -676}, {560, 280}));

    offer.adButton = AddVideoButton(panel, "Revive", "REVIVE", Place::Bottom({0, 156}, {720, 196}))
                         .OnClick(offer, &RevivePanel::ReviveButtonClicked)
                         .Object();
    offer.adButton->Add<Breathe>();

    offer.noThanksButton =
        AddDeclineButton(canvas, "NoThanks", "No thanks", Place::Center({0, -650}, {384, 124}))
            .OnClick(offer, &RevivePanel::NoThanksButtonClicked)
            .Object();
    // Hidden separately from the canvas, so opening the offer doesn't show it yet. It has to be
    // activated on its own.
    Hidden(*offer.noThanksButton).Add<PopIn>();

    offer.testReviveButton =
        AddButton(canvas, "TestRevive", {kGrape, "Free revive"}, Place::Center({0, -810}, {384, 124}))
            .OnClick(offer, &RevivePanel::TestReviveButtonClicked)
            .Object();
    return canvas;
}

}  // namespace dustup
