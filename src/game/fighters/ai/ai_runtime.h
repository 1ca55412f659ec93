#pragma once

#include "engine/scene/component.h"

namespace dustup {

class AiBrain;

/// Makes a bot a reserve: it waits far above the map until another bot dies, then drops in where it was
/// placed.
class AiRuntime : public Component {
public:
    void SetKinematic();
    void bringAi();
    bool IsWaiting() const { return waiting; }

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<AiBrain> myBrain;
    Vec3 spawnPosition = kZero;
    bool waiting = true;
};

}  // namespace dustup
