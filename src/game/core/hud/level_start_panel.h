#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Text;

/// A start screen that pretends to gather opponents, and then starts the round by itself. It runs in real
/// time.
class LevelStartPanel : public Component {
public:
    static constexpr float kWait = 5;

    Ref<Text> loadingText;

    void OnCreate() override;
    void StartLevel();

private:
    Routine LoadingTextProcess();
    Routine Timer();
};

}  // namespace dustup
