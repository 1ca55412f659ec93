#pragma once

#include "content/screens/kit/kit.h"
#include "game/menus/hub/panel_manager.h"
#include "game/presentation/fly_ins/balance_counter.h"

// The panels of the leaderboard scene. Each function adds its panels hidden, and hands them to the hub.

namespace dustup {

/// What the panels have in common.
struct HubScreen {
    PanelManager& hub;
    GameObject& canvas;

    /// The header that lies over the result board and the chain's panels.
    GameObject& counters;
    BalanceCounter& coins;
    BalanceCounter& goin;
    Text& keys;
};

void AddResultBoard(const HubScreen& screen);
void AddLevelCard(const HubScreen& screen, GameObject& board, GameObject& card);
void AddPrizePanels(const HubScreen& screen);
void AddRatingPanel(const HubScreen& screen);
void AddCongratulation(const HubScreen& screen);
void AddResultPanel(const HubScreen& screen);
void AddHomeBoard(const HubScreen& screen);
/// They have a showroom and a canvas of their own.
void AddClaimPopups(Scene& scene, PanelManager& hub);

/// A hidden panel that covers the screen with a backdrop of its own. Its widgets go in `column`.
struct HubPage {
    GameObject& root;
    GameObject& column;
};
HubPage AddPage(const HubScreen& screen, std::string name);

/// Bright rays behind something won.
GameObject& AddGlory(kit::Under parent, const Place& place);

/// A large title ribbon under the header, and the main button at the foot of a page.
kit::RibbonParts AddPageTitle(const HubPage& page, std::string_view title, Hue hue);
inline const Place kMainActionPlace = Place::Bottom({0, 290}, {740, 190});
inline const Place kDeclinePlace = Place::Bottom({0, 110}, {420, 110});

}  // namespace dustup
