#pragma once

#include <vector>

#include "engine/base/math.h"

namespace dustup {

/// Points in a plane: an outline to extrude, or a profile to turn on the lathe.
using Contour = std::vector<Vec2>;

/// How finely the solids made during its lifetime are divided, relative to what suits their size in a fight.
/// About 0.5 for a backdrop, 1.5 for something seen close up. Scopes nest and multiply.
class Detail {
public:
    explicit Detail(float factor);
    ~Detail();
    Detail(const Detail&) = delete;
    Detail& operator=(const Detail&) = delete;

    /// The even number of sides with which a circle looks round, 4 to 48.
    static int Sides(float radius);

private:
    float outer;
};

/// The point at `degrees` anticlockwise from +x.
Vec2 Polar(float degrees, float radius = 1);

/// A smooth curve through the knots, with more points where it bends more.
Contour Spline(const Contour& knots);
/// The same, closed.
Contour Loop(const Contour& knots);
std::vector<Vec3> Spline3D(const std::vector<Vec3>& knots);

/// A regular polygon with a corner at the top.
Contour Polygon(int corners, float radius);
/// A star with a point at the top.
Contour Star(int points, float outerRadius, float innerRadius);
/// The whole of an outline, from the half on its +x side. Points on x = 0 are not doubled.
Contour Symmetric(const Contour& half);

}  // namespace dustup
