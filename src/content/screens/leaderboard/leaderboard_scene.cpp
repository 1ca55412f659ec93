/*
 * Assembles the leaderboard scene around one PanelManager, which the panel builders fill with
 * references to what they make. The backdrop gets a canvas behind the 3D scene, and the other
 * panels share a second canvas, except the claim pop-ups, which bring their own. HubScreen carries
 * the hub, that canvas and the header counters from builder to builder. The order of the calls
 * matters, both for what is drawn on top and for the references that later builders read from the
 * hub.
 */
#include "content/screens/leaderboard/leaderboard_scene.h"

#include "content/screens/fly_in_icons.h"
#include "content/screens/leaderboard/hub_panels.h"
#include "engine/graphics/renderer.h"
#include "game/menus/hub/search_panel.h"

namespace dustup {
namespace {

using namespace kit;

constexpr Vec2 kCounterSize{300, 84};
constexpr float kCounterPitch = 345;

Text& AddHeaderCounter(GameObject& header, std::string_view icon, float slot) {
    // Slots -1, 0 and 1 give x = -340, 5 and 350. With a width of 300 and a pitch of 345, 45 stays
    // free between neighbours.
    return AddCounter(header, icon, Place::Top({slot * kCounterPitch + 5, kHeaderY}, kCounterSize));
}

}  // namespace

// The backdrop belongs to the root and covers the screen, while widgets go in the safe column.
// Hiding or showing the root switches both.
HubPage AddPage(const HubScreen& screen, std::string name) {
    GameObject& root = Hidden(AddGroup(screen.canvas, std::move(name)));
    AddBackdrop(root, {0.5f, 0.55f});
    return {root, AddSafeColumn(root)};
}

RibbonParts AddPageTitle(const HubPage& page, std::string_view title, Hue hue) {
    const RibbonParts parts = AddRibbon(page.column, title, hue, Place::Top({0, -310}, {800, 156}));
    parts.ribbon.Owner().Add<PopIn>();
    return parts;
}

GameObject& AddGlory(Under parent, const Place& place) {
    auto& rays = AddWidget<Sunburst>(parent, "Glory", place);
    rays.color = kCream.top.WithAlpha(0.5f);
    return rays.Owner();
}

void BuildLeaderboardScene(Scene& scene) {
    auto& hub = scene.Add<PanelManager>();
    hub.searchPanel = scene.Add<SearchPanel>();

    AddBackdrop(AddCanvas(scene, "Backdrop", kBehindSceneOrder), {0.5f, 0.85f});
    GameObject& canvas = AddCanvas(scene, "Leaderboard Canvas");
    hub.panelsCanvas = canvas;
    GameObject& counters = Hidden(AddSafeColumn(canvas, "Counters"));
    const HubScreen screen{
        hub,
        canvas,
        counters,
        ShowBalance(AddHeaderCounter(counters, "coin", -1), BalanceCounter::Currency::Coins),
        ShowBalance(AddHeaderCounter(counters, "goin", 0), BalanceCounter::Currency::Goin),
        AddHeaderCounter(counters, "key", 1)};

    AddResultBoard(screen);
    AddPrizePanels(screen);
    AddRatingPanel(screen);
    AddCongratulation(screen);
    // Moves the header behind the last child so far in the list, so it is drawn over the panels
    // added above. The result panel and the home board are added afterwards and can cover it, so a
    // new panel's place in this sequence decides whether the counters stay visible over it.
    counters.SetSiblingIndex(canvas.ChildCount());

    AddResultPanel(screen);
    AddHomeBoard(screen);
    AddClaimPopups(scene, hub);
    // Comes last so that the scene it warms up already holds all the panels.
    Renderer::WarmUp(scene);
}

}  // namespace dustup
