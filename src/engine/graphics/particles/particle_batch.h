#pragma once

#include <array>
#include <vector>

#include "engine/graphics/cameras/view.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/mesh.h"

namespace dustup {

class ParticleEffect;

/// Turns particles into cards and draws them from far to near, all at once.
class ParticleBatch {
public:
    enum class Depth { Tested, Ignored };

    void Add(const ParticleEffect& effect, const View& view);
    /// Draws what has been added, and forgets it.
    void Flush(const View& view, Depth depth);

private:
    /// The order is the particle shader's.
    enum class InkMode : uint8_t { NoInk, InkEdge, InkOnly, InsideInk };

    struct Form {
        uint8_t shape;
        InkMode ink;
        uint8_t age;
        uint8_t seed;
    };

    struct Corner {
        Vec3 position;
        Vec2 corner;
        PackedColor color;
        PackedColor core;
        Form form;
    };

    struct Card {
        std::array<Corner, 4> corners;
        float distance;
    };

    void AddCard(Card card, InkMode ink, float pushBack = 0);

    std::vector<Card> cards;
    std::vector<Corner> corners;
    std::vector<uint32_t> indices;
    gpu::Shader shader{"particle"};
    gpu::Geometry geometry;
};

}  // namespace dustup
