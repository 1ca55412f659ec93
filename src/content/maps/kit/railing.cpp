/*
 * Edges floors with barriers described by a string of bays. Every public function ends in the
 * `AddBarrier` that takes two points: it splits the string into runs of like characters and makes
 * one piece for each run of '#' or '.'. `Railing` wraps `Fence` and its colours as a `Barrier`, so
 * railings and a map's own barriers share the same layout and colliders.
 */
#include "content/maps/kit/railing.h"

#include <algorithm>

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kHeight = 2;
constexpr float kKerbWidth = 0.9f;
constexpr float kKerbHeight = 0.45f;

/// These run along z and are centred on the origin.
Model Fence(float length, int bays, const RailingColors& colors) {
    // The box is centred on the floor, so its lower half is sunk and 0.45 shows. The extra length
    // lets kerbs overlap where two sides meet.
    Model fence = Box({kKerbWidth, 2 * kKerbHeight, length + kKerbWidth / 2}).Matte(colors.kerb);
    const Contour profile = {
        {0.15f, kKerbHeight}, {0.2f, kHeight}, {0.14f, kHeight + 0.14f}, {0, kHeight + 0.2f}};
    const Model post = Lathe(profile, 0, 8).Matte(colors.posts);
    // The outer posts stand 0.15 in from the ends. A length of 6 with 3 bays has 4 posts, 1.9
    // apart, from -2.85 to 2.85. `bays` must be at least 1.
    fence += post.Row(bays + 1, {0, 0, (length - 0.3f) / static_cast<float>(bays)});
    for (const float height : {1.15f, 1.8f}) {
        // Its open ends are inside the posts.
        const float radius = 0.045f + 0.045f * height;
        const Model rail = Lathe({{radius, 0.15f - length / 2}, {radius, length / 2 - 0.15f}}, 0, 6);
        fence += rail.Matte(colors.rails).Turned(90).At(0, height, 0);
    }
    return fence;
}

// It spans from 0.45 below the floor to 0.05 above, so the stripes show without making a step, and
// `AddFlooring` gives it no collider.
Model Brink(float length) {
    return Box({1.1f, 0.5f, length}, 0.05f)
        .Matte(kGold)
        .Patterned(Pattern::Hazard, kNavy, 1.1f)
        .At(0, -0.2f, 0);
}

Barrier Railing(const RailingColors& colors) {
    return [colors](float length, int bays) { return Fence(length, bays, colors); };
}

}  // namespace

void AddRailing(GameObject& parent, Vec3 from, Vec3 to, std::string_view bays, const RailingColors& colors) {
    AddBarrier(parent, from, to, bays, Railing(colors));
}

void AddRailing(GameObject& parent, const Contour& outline, std::initializer_list<std::string_view> sides,
                const RailingColors& colors) {
    AddBarrier(parent, outline, sides, Railing(colors));
}

// Over a distance of 8, "##.#" has bays of 2: a railing of length 4 centred on 2, a brink centred
// on 5 and a railing centred on 7. Only the yaw follows the direction, so both ends belong at the
// same height. An empty string adds nothing.
void AddBarrier(GameObject& parent, Vec3 from, Vec3 to, std::string_view bays, const Barrier& barrier) {
    const Vec3 bay = (to - from) / static_cast<float>(bays.size());
    const float yaw = Degrees(std::atan2(bay.x, bay.z));
    for (std::size_t first = 0, end = 0; first < bays.size(); first = end) {
        // The search gives `npos` when the run lasts to the end of the string; `min` turns that
        // into its size.
        end = std::min(bays.find_first_not_of(bays[first], first), bays.size());
        const int count = static_cast<int>(end - first);
        const float length = Length(bay) * static_cast<float>(count);
        const Spot middle{from + bay * (static_cast<float>(first + end) / 2), yaw};
        if (bays[first] == '#') {
            // The block is the same whatever the barrier looks like, so bodies bump into every
            // kind alike.
            AddSolid(parent, barrier(length, count), middle,
                     Bounds::Around({0, kHeight / 2, 0}, {kKerbWidth, kHeight, length}));
        } else if (bays[first] == '.') {
            AddFlooring(parent, Brink(length), middle);
        }
    }
}

void AddBarrier(GameObject& parent, const Contour& outline, std::initializer_list<std::string_view> sides,
                const Barrier& barrier) {
    const auto corner = [&](std::size_t i) {
        // The index wraps, so the fourth side of a rectangle runs back to the first corner. The
        // outline must have corners; sides without a string stay bare.
        const Vec2 point = outline[i % outline.size()];
        return Vec3(point.x, 0, point.y);
    };
    std::size_t side = 0;
    for (const std::string_view bays : sides) {
        AddBarrier(parent, corner(side), corner(side + 1), bays, barrier);
        ++side;
    }
}

}  // namespace dustup
