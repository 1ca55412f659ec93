#pragma once

#include <string_view>

#include "game/core/persistent_manager.h"

namespace dustup {

/// Tells the analytics service how the player is getting on.
class AnalyticsEventManager : public PersistentManager<AnalyticsEventManager> {
public:
    void StartEvent(std::string_view levelName);
    /// Call it once the round has been counted and scored.
    void CompleteEvent(std::string_view levelName, bool won);
    void RoomEntered();
    void ItemBought(std::string_view itemName);
};

/// Starts the analytics service. Unlike the other persistent managers, the newest copy is the one that stays.
class AnalyticsInitializer : public Component {
public:
    static inline Ref<AnalyticsInitializer> instance;

    void OnCreate() override;
};

}  // namespace dustup
