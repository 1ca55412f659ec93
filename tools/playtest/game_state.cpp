/*
 * Turns the live game into one JSON object that another program can read. It asks the interface
 * for its buttons and texts and the world for its fighters, and changes nothing. Button areas are
 * converted from pixels measured from the bottom of the screen to points measured from the top.
 */
#include "playtest/game_state.h"

#include "engine/platform/screen.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

std::vector<std::string> NamesOf(const std::vector<Ui::PressableButton>& buttons) {
    std::vector<std::string> names;
    names.reserve(buttons.size());
    for (const Ui::PressableButton& button : buttons) names.push_back(button.name);
    return names;
}

/// Where a tap presses each button: x, y, width and height in points, from the top left of the screen.
std::vector<JsonObject> HitAreasOf(const std::vector<Ui::PressableButton>& buttons) {
    const Screen& screen = Screen::Get();
    std::vector<JsonObject> hits;
    hits.reserve(buttons.size());
    for (const Ui::PressableButton& button : buttons) {
        // The upper edge of a button is its largest y, which becomes the smaller distance from the
        // top. On a screen 960 pixels high, a button from y 100 to 160 starts at 960 - 160 = 800;
        // with 2 pixels to a point, that is reported as 400.
        const Vec2 topLeft{button.area.min.x, screen.Size().y - button.area.max.y};
        const Vec2 corner = topLeft / screen.pixelsPerPoint;
        const Vec2 size = button.area.Size() / screen.pixelsPerPoint;
        hits.push_back(JsonObject()
                           .Add("name", button.name)
                           .Add("area", std::vector{corner.x, corner.y, size.x, size.y}));
    }
    return hits;
}

// Any state other than the first two is reported as getting up.
std::string_view NameOf(PuppetState state) {
    if (state == PuppetState::Puppet) return "standing";
    return state == PuppetState::Unpinned ? "unpinned" : "getting_up";
}

// Lists every brain that the world visits, the dead included, so a reader has to look at the dead
// flag and not at the length of the list.
std::vector<JsonObject> DescribeFighters() {
    std::vector<JsonObject> fighters;
    World::Get().ForEach<Brain>([&](Brain& fighter) {
        fighters.push_back(JsonObject()
                               .Add("player", fighter.As<PlayerBrain>() != nullptr)
                               .Add("position", fighter.Position())
                               .Add("state", NameOf(fighter.Puppet->State()))
                               .Add("health", fighter.Health)
                               .Add("dead", fighter.Dead())
                               .Add("carrying", fighter.Grabbing())
                               .Add("carried", fighter.Jointed()));
    });
    return fighters;
}

}  // namespace

JsonObject DescribeGameState() {
    // Fetched once for both lists below, so the names and the hit areas describe the same buttons
    // in the same order.
    const std::vector<Ui::PressableButton> buttons = Ui::Get().PressableButtons();
    return JsonObject()
        .Add("scene", ActiveScene().Name())
        .Add("build_index", ActiveScene().BuildIndex())
        .Add("time_scale", Time::Scale())
        .Add("buttons", NamesOf(buttons))
        .Add("hits", HitAreasOf(buttons))
        .Add("texts", Ui::Get().VisibleTexts())
        .Add("fighters", DescribeFighters());
}

}  // namespace dustup
