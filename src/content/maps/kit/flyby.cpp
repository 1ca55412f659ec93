/*
 * Lays copies of a tile end to end and slides the row along z by up to one tile length before it
 * wraps, which looks endless.
 */
#include "content/maps/kit/flyby.h"

namespace dustup {
namespace {

constexpr float kNearEnd = -40;
constexpr float kFarEnd = 150;

/// Slides along z, and jumps back by a whole tile, which cannot be seen.
class Conveyor : public Component {
public:
    Conveyor(float tileLength, float speed) : tileLength(tileLength), speed(speed) {}

    // While the time scale is 0 it takes real time, so the strip keeps moving behind a frozen
    // round.
    void Update() override {
        const float seconds = Time::Scale() > 0 ? Time::Delta() : Time::RealDelta();
        Vec3 position = Owner().LocalPosition();
        position.z = Wrap(position.z + speed * seconds, tileLength);
        Owner().SetLocalPosition(position);
    }

private:
    float tileLength;
    float speed;
};

}  // namespace

GameObject& AddFlyby(GameObject& parent, const Model& tile, float length, float height, float speed) {
    // The extra tile covers the slide. With a `length` of 50, ceil(190 / 50) + 1 gives 5 tiles
    // from -90 to 160; just before the wrap they reach from -40 to 210.
    const int count = static_cast<int>(std::ceil((kFarEnd - kNearEnd) / length)) + 1;
    const Model strip = tile.Repeated(count, kForward * length).At(0, 0, kNearEnd - length / 2);
    GameObject& flyby = AddBackdrop(parent, strip, {kUp * height});
    flyby.Add<Conveyor>(length, speed);
    return flyby;
}

}  // namespace dustup
