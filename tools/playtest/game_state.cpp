#include "playtest/game_state.h"

#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace dustup {
namespace {

std::vector<std::string> PressableButtonNames() {
    std::vector<std::string> names;
    for (const Ui::PressableButton& button : Ui::Get().PressableButtons()) names.push_back(button.name);
    return names;
}

}  // namespace

JsonObject DescribeGameState() {
    return JsonObject()
        .Add("scene", ActiveScene().Name())
        .Add("build_index", ActiveScene().BuildIndex())
        .Add("time_scale", Time::Scale())
        .Add("buttons", PressableButtonNames())
        .Add("texts", Ui::Get().VisibleTexts());
}

}  // namespace dustup
