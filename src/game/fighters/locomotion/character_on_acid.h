#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Text;

/// Counts down over a fighter that stands in acid, and then splits it in half. Stepping out starts the count
/// afresh.
class CharacterOnAcid : public CopyableComponent<CharacterOnAcid> {
public:
    static constexpr float timeForAcidToWork = 3.1f;

    LayerMask AcidMask;
    Ref<Text> Timer;  ///< On a child. The player's next body takes it over.

    void SetTimer(int time);

    void OnStart() override;
    void Update() override;

private:
    bool IsInAcid() const;
    void ResetTimer();

    float timer = 0;
    bool split = false;
};

}  // namespace dustup
