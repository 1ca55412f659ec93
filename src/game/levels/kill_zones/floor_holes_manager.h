#pragma once

#include "engine/scene/component.h"
#include "game/core/linq_helpers.h"

namespace dustup {

class FloorHole;

/// Lights the scene's floor holes in waves that grow as the round goes on.
class FloorHolesManager : public Component {
public:
    void StartFires() { StartRoutine(SendWaves()); }
    void ActivateRandomFireHoles();

    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int elementsCount) {
        return QuarnUtility::LinqHelpers::GetRandomElements(list, elementsCount);
    }

    void OnCreate() override;
    void OnStart() override;

private:
    Routine SendWaves();

    RefList<FloorHole> floorHoles;
    int step = 0;
};

}  // namespace dustup
