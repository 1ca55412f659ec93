/*
 * Builds the hidden page for reaching first place: a champion on a rostrum between two trophies,
 * confetti across the screen, and buttons to start over or to keep playing. The start-over button
 * goes to CongratPanel::NewGamePlusPressed, and the warning card has its own cancel and confirm
 * buttons on the same CongratPanel. The figure itself is not made here: UITrophyCharacter is given
 * a point to put it at and a looping dance for it. The finished page is handed to the hub's leader
 * board, not to the hub.
 */
#include "content/effects/prize_effects.h"
#include "content/screens/leaderboard/hub_panels.h"
#include "content/screens/shop/showroom.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/results/congrat_panel.h"
#include "game/economy/claims/ui_trophy_character.h"
#include "game/menus/leaderboard/leader_board.h"

namespace dustup {
namespace {

using namespace kit;

// Returned hidden, so that CongratPanel decides when it appears. The dimmer is added before the
// card and therefore lies behind it.
GameObject& AddWarning(GameObject& page, CongratPanel& congrat) {
    GameObject& warning = Hidden(AddGroup(page, "Warning"));
    AddDimmer(warning);
    const Panel& card = AddPanel(warning, "Card", kPanel, Place::Sized(920, 680));
    card.Owner().Add<PopIn>();
    AddRibbon(card, "START OVER?", kRed, Place::Top({0, 0}, {680, 150}));
    AddText(card,
            "Your rank, score and keys start again. You keep your maps, skins, weapons, coins and goin.",
            kInkText.Sized(48).Wrapped(), Place::Center({0, 50}, {800, 280}));
    AddButton(card, "CancelNewGame", {kBlue, "CANCEL"}, Place::Bottom({-210, 130}, {380, 150}))
        .OnClick(congrat, &CongratPanel::CancelPressed);
    AddButton(card, "ConfirmNewGame", {kGreen, "OK"}, Place::Bottom({210, 130}, {380, 150}))
        .OnClick(congrat, &CongratPanel::OKPressed);
    return warning;
}

/// Hops from foot to foot, landing with a squash.
AnimatorControllerPtr TrophyDance() {
    constexpr float kSeconds = 1.1f;
    // One sine period lasts the whole clip, and its absolute value has two peaks, so a loop holds
    // two hops, highest at 0.275 s and 0.825 s. The signed sine turns and tilts the body to
    // opposite sides in the two hops. It is zero at both ends, which keeps the loop free of a
    // jump.
    const auto hop = [](float time, const AnimatorParameters&, Pose& pose) {
        const float swing = std::sin(2 * kPi * time / kSeconds);
        // Landing, with swing 0, gives 0.072: the body is 1.072 wide and 0.928 high. At the top of
        // a hop it is -0.048, which stretches the body to 1.048 high and narrows it to 0.952.
        const float squash = 0.12f * (0.6f - std::abs(swing));
        pose.bones[0] = {kUp * 0.55f * std::abs(swing),
                         Euler(0, 24 * swing, 7 * swing),
                         {1 + squash, 1 - squash, 1 + squash}};
    };
    return MakeAnimatorController({{.states = {{"Dance", AnimationClip::Loop(kSeconds).Procedure(hop)}}}});
}

void AddChampion(GameObject& podium, UITrophyCharacter& champion) {
    constexpr float kScale = 122;
    GameObject& stand = AddModelStand(podium, "Champion", kScale, Place::Center({0, -270}, {0, 0}));
    stand.SetLocalRotation(Euler(-10, 0, 0));
    stand.CreateChild("Rostrum").Add<MeshRenderer>(PodiumModel(kGold).ToMesh());
    // A sibling of the rostrum under the same stand, so the figure shares the stand's scale and
    // its tilt of 10 degrees.
    champion.CharacterPoint = stand.CreateChild("Character Point");
    champion.TropheyA = TrophyDance();

    // The sign mirrors both the position and the tilt: x is -385 and 385, the angle 12 and -12
    // degrees.
    for (const float side : {-1.f, 1.f}) {
        GameObject& cup = AddIcon(podium, "trophy", Place::Center({side * 385, -150}, {250, 250})).Owner();
        cup.SetLocalRotation(Euler(0, 0, side * -12));
        cup.Add<Breathe>(0.05f);
    }
}

}  // namespace

void AddCongratulation(const HubScreen& screen) {
    const HubPage page = AddPage(screen, "Congratulation Panel");
    auto& congrat = page.root.Add<CongratPanel>();

    GameObject& podium = AddGroup(page.column, "Podium", Place::Center({0, 110}, {900, 900}));
    AddGlory(podium, Place::Fill());
    AddChampion(podium, page.root.Add<UITrophyCharacter>());
    AddPageTitle(page, "CHAMPION!", kGold);
    AddText(page.column, "You are number 1!", kGoldText.Sized(96), Place::Center({0, -390}, {1000, 130}));

    GameObject& sky = AddModelStand(page.root, "Confetti", kCanvasEffectScale, Place::Top({0, 0}, {0, 0}));
    // The stand is scaled up by kCanvasEffectScale, so the canvas width is divided by it to make
    // the rain as wide as the canvas.
    AddConfettiRainEffect(sky, Canvas::kWidth / kCanvasEffectScale).playOnAwake = true;

    AddButton(page.column, "NewGamePlus", {.label = "NEW GAME +"}, kMainActionPlace)
        .OnClick(congrat, &CongratPanel::NewGamePlusPressed);
    AddDeclineButton(page.column, "KeepPlaying", "Keep playing", kDeclinePlace)
        .OnClick(congrat, &CongratPanel::DismissPressed);
    // It hangs on the root, not the column, so the dimmer is not confined to the safe area.
    congrat.warningPanel = AddWarning(page.root, congrat);
    // The hub's leaderBoard must already be set when this runs.
    screen.hub.leaderBoard->congratPanel = page.root;
}

}  // namespace dustup
