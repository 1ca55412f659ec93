/*
 * Measures generated solids by their volume and by whether their edges pair up, then checks the
 * level of detail, colour bands and bone weights. The two helpers complement each other: a solid
 * turned wholly inside out still has paired edges, but its volume comes out negative. Together
 * they run over a table that gives each shape the volume it should have.
 */
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/graphics/modelling/sculpture.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {
namespace {

// Four thirds of pi, the volume of a ball of radius 1.
constexpr float kBallVolume = 4.18879f;

/// Negative for a solid that is inside out.
float Volume(const Model& model) {
    float volume = 0;
    for (std::size_t i = 0; i < model.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return model.vertices[model.indices[i + k]].position; };
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. The parts outside a closed solid cancel, so the origin may lie anywhere.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// Whether the model stays closed when its vertices move out along their normals, as its outline does.
bool OutlineIsClosed(const Model& model) {
    using Place = std::tuple<int, int, int>;
    // Corners are compared by where they land, not by index, so two vertices at one spot with
    // different normals drift apart and reveal a gap. The sum is rounded to thousandths; adding
    // 0.377 keeps round coordinates off the cell borders, where tiny float errors would split
    // them.
    const auto place = [&](std::size_t corner) {
        const Vertex& vertex = model.vertices[model.indices[corner]];
        const glm::ivec3 rounded = glm::floor((vertex.position + vertex.normal * 0.05f) * 1000.0f + 0.377f);
        return Place(rounded.x, rounded.y, rounded.z);
    };
    std::map<std::pair<Place, Place>, int> edges;
    for (std::size_t i = 0; i < model.indices.size(); ++i) {
        const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
        // An edge counts +1 in its own direction and -1 in the other. Two neighbours that run
        // along it in opposite directions cancel to 0, as does an edge whose ends share one place.
        ++edges[{place(i), place(next)}];
        --edges[{place(next), place(i)}];
    }
    return std::all_of(edges.begin(), edges.end(), [](const auto& edge) { return edge.second == 0; });
}

TEST(Model, SolidsAreClosedFaceOutwardsAndKeepTheirOutlinesWhole) {
    Sculpture egg;
    egg.Egg({0, 0, 0}, {1, 2, 1});
    const Contour clockwiseEll = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes are those of ideal shapes, such as 2 * 2 - 1 = 3 for the ell and 4 / 3 * pi * 1
    // * 2 * 1 for the egg. The 8 percent tolerance below makes room for flat facets.
    const std::tuple<const char*, Model, float> solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"round box", Box({2, 2, 2}, 0.5f), 6.88f},
        {"ball", Ball(1), kBallVolume},
        {"dome", Dome(1), kBallVolume / 2},
        {"cylinder", Cylinder(1, 2), 6.28f},
        {"cone", Cone(1, 3), 3.14f},
        {"torus", Torus(2, 0.5f), 9.87f},
        {"concave extrusion", Extrude(clockwiseEll, 1), 3},
        {"capsule", Capsule({0, 0, 0}, {0, 2, 0}, 1), 6.28f + kBallVolume},
        {"pipe", Pipe({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 0.5f), 8},
        {"mirrored", Ball(1).At(2, 0, 0).Mirrored(), 2 * kBallVolume},
        {"banded", Box({2, 2, 2}).Banded(0xFF0000, 0, 1), 8},
        {"gored", Ball(1).Gored(0xFF0000, 6), kBallVolume},
        {"sculpture", egg.ToModel(600), 2 * kBallVolume},
    };
    for (const auto& [name, model, volume] : solids) {
        EXPECT_NEAR(Volume(model), volume, volume * 0.08f) << name;
        EXPECT_TRUE(OutlineIsClosed(model)) << name;
    }
}

TEST(Model, DetailFollowsSize) {
    EXPECT_EQ(Box({9, 9, 9}, 0).TriangleCount(), 12u);
    // By default the edges are bevelled: 12 triangles for the faces, 24 for the twelve edges and 8
    // for the corners make 44.
    EXPECT_EQ(Box({9, 9, 9}).TriangleCount(), 44u);
    EXPECT_LT(Ball(0.1f).TriangleCount(), 30u);

    const std::size_t usual = Ball(2).TriangleCount();
    {
        // The setting lasts as long as this object, so the closing brace brings the usual detail
        // back.
        const Detail backdrop(0.5f);
        EXPECT_LT(Ball(2).TriangleCount(), usual / 3);
    }
    EXPECT_EQ(Ball(2).TriangleCount(), usual);
}

TEST(Model, ABandColoursExactlyItsOwnHeights) {
    const Model post = Cylinder(1, 4).Banded(0xFF0000, 0.5f, 1);
    // Cutting exactly at the band's borders shows that no triangle mixes the colours. Green tells
    // them apart, being 0 in the red band and 255 elsewhere.
    const Model band = post.Above(0.5f).Below(1);
    for (const Vertex& vertex : band.vertices) EXPECT_EQ(vertex.color.g, 0);
    for (const Vertex& vertex : (post.Below(0.5f) + post.Above(1)).vertices) EXPECT_EQ(vertex.color.g, 255);
    EXPECT_NEAR(band.Measure().max.y - band.Measure().min.y, 0.5f, 1e-4f);
}

TEST(Sculpture, AMirroredLimbIsWeightedToTheBoneOfItsOwnSide) {
    Sculpture body;
    body.mirrored = true;
    body.Egg({0, 0, 0}, 1).OnBone(0);
    body.Limb({0.8f, 0, 0}, {3, 0, 0}, 0.4f, 0.4f).OnBone(1, 2);

    const Model model = body.ToModel(800);
    for (std::size_t i = 0; i < model.vertices.size(); ++i) {
        const float x = model.vertices[i].position.x;
        // Weights that did not add up to 1 would shrink or stretch the skin.
        EXPECT_NEAR(glm::dot(model.weights[i].weights, Vec4(1)), 1, 1e-4f);
        // Beyond 1.5 the egg of radius 1 is out of reach, so the limb's bone must come first: 1 on
        // the modelled side, 2 on the mirrored one.
        if (std::abs(x) > 1.5f) EXPECT_EQ(model.weights[i].bones[0], x > 0 ? 1 : 2);
    }
}

}  // namespace
}  // namespace dustup
