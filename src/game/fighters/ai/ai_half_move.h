#pragma once

#include "engine/scene/component.h"

namespace dustup {

class NavAgent;

/// Crawls a bot's half body about, away from the fighters.
class AiHalfMove : public Component {
public:
    void OnStart() override;
    void Update() override;

private:
    Routine HangAround();

    Ref<NavAgent> myAgent;
    bool hangingAround = false;
};

}  // namespace dustup
