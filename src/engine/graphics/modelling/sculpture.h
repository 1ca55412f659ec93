#pragma once

#include <vector>

#include "engine/graphics/modelling/model.h"

namespace dustup {

/// One lump of a sculpture: an ellipsoid, or a limb that tapers between two points.
struct Lump {
    /// How far it melts into the lumps before it.
    Lump& Blend(float distance);
    /// The bone that moves its skin and, in a mirrored sculpture, the one that moves its reflection.
    Lump& OnBone(int own, int reflected);
    Lump& OnBone(int own) { return OnBone(own, own); }

    /// Negative inside.
    float Distance(Vec3 point) const;

    Vec3 from{0};
    Vec3 to{0};
    Vec3 radii{1};  ///< Of an ellipsoid; a limb has its two end radii in x and y.
    float blend = 0.15f;
    int bone = 0;
    int reflectedBone = 0;
};

/// Lumps melted into one smooth skin: bodies, beasts, clouds, rocks. Meshing a fighter takes some 40 ms, so
/// keep the result.
class Sculpture {
public:
    /// Whether the +x half stands for both.
    bool mirrored = false;
    /// The sculpture is cut off flat below this height.
    float floor = -1e6f;

    /// The references last until the next lump is added.
    Lump& Egg(Vec3 center, Vec3 radii);
    Lump& Egg(Vec3 center, float radius) { return Egg(center, Vec3(radius)); }
    Lump& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);

    /// To the skin; negative inside.
    float Distance(Vec3 point) const;

    /// A white model of about so many triangles, with shaded creases and bone weights. Detail smaller than
    /// about a hundredth of its length is lost.
    Model ToModel(int triangles) const;

private:
    Bounds Reach() const;
    Vec3 Normal(Vec3 point, float probe) const;
    BoneWeights Weigh(Vec3 point, float falloff) const;

    std::vector<Lump> lumps;
};

}  // namespace dustup
