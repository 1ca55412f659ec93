#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// The idle shake of something that is supposed to be travelling.
class Rattle : public Component {
public:
    Ease LittleMovesEaseType = Ease::InOutSine;

    void StartMovements();

    void OnCreate() override { centerPoint = Owner().LocalPosition(); }
    void OnStart() override { StartMovements(); }

protected:
    struct Shake {
        Vec3 offset;
        float seconds;
    };

    /// `jolt` is random, and at most a quarter of a unit long.
    virtual Shake ShakeFor(Vec3 jolt) const = 0;

private:
    Vec3 centerPoint;
    Ref<Tween> shake;
};

class VehicleRattle : public Rattle {
private:
    Shake ShakeFor(Vec3 jolt) const override {
        return {{std::clamp(jolt.x, 0.005f, 0.01f), 0, jolt.z}, 0.8f};
    }
};

class WagonRattle : public Rattle {
public:
    float damper = 0.3f;  ///< The seconds of one shake.

private:
    Shake ShakeFor(Vec3 jolt) const override { return {{std::clamp(jolt.x, 0.01f, 0.02f), 0, 0}, damper}; }
};

}  // namespace dustup
