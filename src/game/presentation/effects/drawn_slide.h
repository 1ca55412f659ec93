#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Shows a jump of its object as a quick slide. Only the picture lags: the bodies are there at once.
class DrawnSlide : public Component {
public:
    /// The object has just been moved by `jump`.
    void CatchUpWith(Vec3 jump);

    void Update() override;

private:
    void Show() const;

    Vec3 start = kZero;  ///< From the true place.
    float timeLeft = 0;
};

}  // namespace dustup
