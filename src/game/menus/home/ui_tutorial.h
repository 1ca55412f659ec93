#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dustup {

struct Finger;

/// A hint that goes away at the first touch, wherever that lands.
class UITutorial : public Component {
public:
    /// The canvas of the home screen's hint. While it is active, the round has not begun.
    static constexpr std::string_view kCanvasName = "TutorialCanvas";
    static constexpr int kCanvasOrder = 100;

    /// Hints are for a player who has only just begun; anybody else never sees them.
    static bool IsNewcomer();

    void DisableTutorial(const Finger& finger);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dustup
