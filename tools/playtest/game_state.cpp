#include "playtest/game_state.h"

#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

std::vector<std::string> PressableButtonNames() {
    std::vector<std::string> names;
    for (const Ui::PressableButton& button : Ui::Get().PressableButtons()) names.push_back(button.name);
    return names;
}

std::string_view NameOf(PuppetState state) {
    if (state == PuppetState::Puppet) return "standing";
    return state == PuppetState::Unpinned ? "unpinned" : "getting_up";
}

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
    return JsonObject()
        .Add("scene", ActiveScene().Name())
        .Add("build_index", ActiveScene().BuildIndex())
        .Add("time_scale", Time::Scale())
        .Add("buttons", PressableButtonNames())
        .Add("texts", Ui::Get().VisibleTexts())
        .Add("fighters", DescribeFighters());
}

}  // namespace dustup
