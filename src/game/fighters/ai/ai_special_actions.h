#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// A bot's tactic on a map whose set pieces divide the arena.
class AiSpecialActions : public Component {
public:
    /// Starts deciding. The director calls it once, before the round.
    virtual void ApplyActions() = 0;
};

}  // namespace dustup
