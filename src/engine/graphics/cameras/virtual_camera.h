#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace dustup {

/// Composed for a 9:16 screen. A wider one shows more to the sides; a narrower one more above and below.
struct Lens {
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, on any screen.
    float nearClip = 1;
};

/// What a camera sees, and from where.
struct CameraShot {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Lens lens;
};

/// A possible shot for the main camera; the enabled one of the highest priority is live. It sees from its own
/// object's pose, except where its targets say otherwise, and never moves that object.
class VirtualCamera : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    /// Keeps station on the `follow` target.
    struct Body {
        Vec3 offset = kZero;  ///< In world axes.
        float lag = 0;        ///< Real seconds in which it makes up two thirds of the way.
        /// A leash. With one, the shot is taken from the camera's own object, and is only dragged towards the
        /// station as far as keeps it within this distance. It is never dragged down.
        std::optional<float> leash;
    };

    /// Points at the `lookAt` target.
    struct Aim {
        Vec3 offset = kZero;
        float lag = 0;
    };

    int priority = 0;  ///< Of equals, the one enabled last wins.
    Lens lens;
    float blendTime = 0.6f;  ///< Real seconds that the main camera takes to get here; 0 cuts.

    Ref<GameObject> follow;
    std::optional<Body> body;
    Ref<GameObject> lookAt;
    Aim aim;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;

    /// This frame's shot. One that has just gone live has nothing to lag behind.
    CameraShot Frame(bool justWentLive);

    Vec3 station = kZero;
    Vec3 focus = kZero;
    bool aimed = false;  ///< Whether `focus` is from the last frame.
};

/// Shakes the camera from its object's place.
class ImpulseSource : public Component {
public:
    /// 100 is a giant's stamp.
    void GenerateImpulse(float strength);
};

}  // namespace dustup
