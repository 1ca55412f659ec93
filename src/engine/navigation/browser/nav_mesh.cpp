/*
 * Bakes and queries the navigation mesh by calling JavaScript through Emscripten, passing points
 * as views of WebAssembly memory instead of copies. `Bake` wraps the script's mesh object in a
 * `ScriptMesh`, which calls its `destroy` at the end.
 */
#include "engine/navigation/nav_mesh.h"

#include <vector>

#include <emscripten/val.h>
#include <glm/gtc/type_ptr.hpp>

namespace dustup {
namespace {

using emscripten::val;

/// A window on our memory, through which nav_mesh.js reads and writes points.
val View(const Vec3* points, size_t count) {
    // The length counts floats, so two points give a view of six. The view owns nothing and must
    // not outlive the points or a growth of the memory.
    return val(emscripten::typed_memory_view(3 * count, glm::value_ptr(*points)));
}

/// In a browser, Recast and Detour are a module of their own, and nav_mesh.js speaks to it.
class ScriptMesh final : public NavMesh {
public:
    explicit ScriptMesh(val mesh) : mesh(std::move(mesh)) {}
    ~ScriptMesh() override { mesh.call<void>("destroy"); }

    std::optional<Vec3> NearestPoint(Vec3 point, Vec3 reach) const override {
        Vec3 nearest;
        const bool found =
            mesh.call<bool>("nearestPoint", View(&point, 1), View(&reach, 1), View(&nearest, 1));
        // Checks each axis again: with a reach of 2, a point 2.5 away along x is refused however
        // close it is on y and z.
        if (!found || glm::any(glm::greaterThan(glm::abs(nearest - point), reach))) return std::nullopt;
        return nearest;
    }

    NavPath FindPath(Vec3 from, Vec3 to) const override {
        constexpr float kArrived = 0.05f;
        NavPath path;
        // Spans the full capacity, 64 corners or 192 floats; the script fills it in place and
        // returns how many corners it used.
        const val corners = View(path.corners.data(), path.corners.size());
        path.cornerCount = mesh.call<size_t>("findPath", View(&from, 1), View(&to, 1), corners);
        if (path.cornerCount == 0) return path;

        const bool arrives = Distance(path.Corners().back(), to) < kArrived;
        path.status = arrives ? NavPathStatus::Complete : NavPathStatus::Partial;
        return path;
    }

private:
    val mesh;
};

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Bake(std::span<const Vec3> triangles, const NavBakeSettings& settings) {
    // `View` dereferences the first point, so an empty list must stop here.
    if (triangles.empty()) return nullptr;

    val walker = val::object();
    walker.set("radius", settings.agentRadius);
    walker.set("height", settings.agentHeight);
    walker.set("stepHeight", settings.stepHeight);
    walker.set("maxSlopeDegrees", settings.maxSlopeDegrees);

    const val bake = val::module_property("bakeNavMesh");
    val mesh = bake(View(triangles.data(), triangles.size()), walker, settings.cellSize);
    return mesh.isNull() ? nullptr : std::make_unique<ScriptMesh>(std::move(mesh));
}

}  // namespace dustup
