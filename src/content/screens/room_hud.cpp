/*
 * Builds the room's overlay: the joystick, a back button, the way to the store, the refill clock,
 * a hint for an empty room and both balances. UIRoom holds the parts it drives, and RoomTimer
 * writes the clock's text. The coin flight is stored in the VfxManager passed in, so effects
 * elsewhere can send coins to this counter.
 */
#include "content/screens/room_hud.h"

#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "content/screens/round/joystick_panel.h"
#include "game/economy/room/room_timer.h"
#include "game/economy/room/ui_room.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"

namespace dustup {
namespace {

using namespace kit;

constexpr float kSecondRowY = -270;

Text& AddRefillClock(GameObject& column) {
    Text& time = AddCounter(column, "clock", Place::TopLeft({225, kSecondRowY - 18}, {350, 76}));
    // AddCounter returns only the number, so the caption is hung on the number's parent to sit on
    // the counter itself.
    AddText(*time.Owner().Parent(), "REFILL IN", kLabelText.Sized(34), Place::Top({30, 20}, {260, 44}));
    return time;
}

GameObject& AddEmptyRoomHint(GameObject& column) {
    // Ends 40 from the right edge, like the store button above it. That button reaches down to
    // -374 and the card starts at -395, so moving kSecondRowY down by more than 21 makes them
    // overlap.
    const Panel& card = AddPanel(column, "Hint", kCard, Place::TopRight({-300, -470}, {520, 150}));
    AddText(card, "Buy some furniture, then smash it for coins!", kInkText.Sized(38).Wrapped(),
            Place::Fill({28, 28, 10, 22}));
    card.Owner().Add<Breathe>(0.015f);
    return card.Owner();
}

}  // namespace

void AddRoomHud(Scene& scene, VfxManager& effects) {
    AddJoystickPanel(scene);
    GameObject& canvas = AddCanvas(scene, "Room Canvas");
    GameObject& column = AddSafeColumn(canvas);

    auto& hud = scene.Add<UIRoom>();
    hud.BackButton = AddBackButton(column).button;
    hud.LoadMagazineButton = AddTileButton(column, "Store", {kGreen, "Store", "shop"},
                                           Place::TopRight({-130, kSecondRowY - 14}, {180, 180}))
                                 .button;
    hud.emptyRoomHint = AddEmptyRoomHint(column);
    scene.Add<RoomTimer>().timeText = AddRefillClock(column);
    // Smashed furniture counts its coins up a few a frame.
    hud.currentCoins = ShowBalance(AddCounter(column, "coin", Place::TopRight({-495, kHeaderY}, {300, 84})),
                                   BalanceCounter::Currency::Coins, BalanceCounter::Pace::Count);
    hud.currentGoins = ShowBalance(AddCounter(column, "goin", Place::TopRight({-175, kHeaderY}, {270, 84})),
                                   BalanceCounter::Currency::Goin);

    effects.coinVfx = canvas.Add<GlobalCoinVfx>();
    // Needs hud.currentCoins, which is set above, to find the icon the coins fly to.
    effects.coinVfx->coins = {AddFlyInIcons(column, "coin"), IconOfCounter(*hud.currentCoins)};
    effects.coinVfx->coins.parent->SetLocalScale(Vec3(0.7f));  // Or they would hide the wreck.
}

}  // namespace dustup
