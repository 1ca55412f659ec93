#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace dustup {

/// A screen's figure of the player's own fighter, in the equipped skin. Whenever its object is switched on
/// and the equipped skin is not the one shown, `wear` is called with the equipped one, so that a skin
/// changed in the shop, or by a claim, is what the screen shows next.
class OwnFigure : public Component {
public:
    /// Replaces whatever it made before with a figure in that skin.
    std::function<void(int skinId)> wear;

    /// Nothing before the figure is first shown.
    std::optional<int> ShownSkin() const { return shown; }

    void OnEnable() override;

private:
    std::optional<int> shown;
};

}  // namespace dustup
