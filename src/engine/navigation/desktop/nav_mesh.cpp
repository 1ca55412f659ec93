/*
 * Bakes triangles into a Detour mesh with Recast and answers point and path queries on it. `Baker`
 * does all its stages in its constructor, each reading what the one before left in the members: a
 * voxel grid, then open space split into regions, then polygons. `MakeMesh` packs the polygons
 * into a mesh that no longer needs the baker, and `DetourMesh` takes that over together with a
 * query object. A failed library step throws, while ground with nothing to walk on gives null.
 */
#include "engine/navigation/nav_mesh.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

namespace dustup {
namespace {

constexpr float kCellHeight = 0.1f;
// Region sizes count grid cells, so their real area follows the cell size: at 0.25, 16 cells cover
// 1 square unit and 400 cover 25.
constexpr int kSmallestIslandCells = 16;
constexpr int kMergeRegionCells = 400;
constexpr float kOutlineToleranceCells = 1.1f;
constexpr int kLongestEdgeCells = 0;  // No limit: fewer, larger polygons give straighter paths.
constexpr float kHeightSampleDistance = 2;
// Detour's default filter accepts only polygons that have at least one flag set, so this must not
// be zero.
constexpr unsigned short kWalkableFlag = 1;

constexpr int kSearchNodes = 1024;
constexpr int kMaxPathPolygons = 256;
/// Enough to find the polygon under a point that is on the mesh already.
constexpr Vec3 kOnMeshReach{0.1f, 1, 0.1f};

// The deleter is a plain function pointer, so each owner has to be given the library's matching
// free function when it is constructed.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

/// Turns triangles into convex polygons that a walker fits on, in Recast's usual stages.
class Baker {
public:
    // Height is rounded up so that headroom is never underestimated, while the step goes to the
    // nearest cell: a height of 4 becomes 40 cells and a step of 0.4 becomes 4.
    Baker(std::span<const Vec3> triangles, const NavBakeSettings& settings)
        : settings(settings),
          heightCells(static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
          stepCells(static_cast<int>(std::round(settings.stepHeight / kCellHeight))) {
        Voxelize(triangles);
        FindOpenSpace();
        TracePolygons();
    }

    /// Null when no polygon is left.
    Owned<dtNavMesh> MakeMesh() const {
        Owned<dtNavMesh> mesh(nullptr, dtFreeNavMesh);
        if (polygons->npolys == 0) return mesh;
        dtNavMeshCreateParams description = Describe();
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&description, &data, &size));
        mesh.reset(dtAllocNavMesh());
        // The flag hands `data` over to the mesh, which frees it with the tile; freeing it here as
        // well would be a double free.
        Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
        return mesh;
    }

private:
    void Voxelize(std::span<const Vec3> triangles) {
        const float* points = glm::value_ptr(triangles.front());
        const int pointCount = static_cast<int>(triangles.size());
        const int triangleCount = pointCount / 3;

        Vec3 low;
        Vec3 high;
        int width = 0;
        int depth = 0;
        rcCalcBounds(points, pointCount, &low.x, &high.x);
        // A level floor has bounds of no height, so one extra cell gives the grid some room above
        // it.
        high.y += kCellHeight;
        rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);
        Require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, settings.cellSize,
                                    kCellHeight));

        std::vector<int> indices(triangles.size());
        // Points are not shared between triangles, so the indices simply count up: 0, 1, 2 is the
        // first triangle and 3, 4, 5 the second.
        std::iota(indices.begin(), indices.end(), 0);
        // Marking only touches triangles that face up and are gentle enough. The rest keep this
        // null area, yet are still rasterized and so act as obstacles.
        std::vector<unsigned char> areas(triangles.size() / 3, RC_NULL_AREA);
        rcMarkWalkableTriangles(&context, settings.maxSlopeDegrees, points, pointCount, indices.data(),
                                triangleCount, areas.data());
        Require(rcRasterizeTriangles(&context, points, areas.data(), triangleCount, *solid, stepCells));
    }

    void FindOpenSpace() {
        // Goes before the headroom filter, which must still be able to reject spans that this one
        // makes walkable.
        rcFilterLowHangingWalkableObstacles(&context, stepCells, *solid);
        rcFilterWalkableLowHeightSpans(&context, heightCells, *solid);
        Require(rcBuildCompactHeightfield(&context, heightCells, stepCells, *solid, *open));
        const int radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
        // Shrinking the open space by the radius lets later queries treat the walker as a point.
        // The radius is rounded up, so 0.8 at a cell size of 0.25 takes 4 cells.
        Require(rcErodeWalkableArea(&context, radiusCells, *open));
        // `rcBuildRegions` reads this distance field, so it must be built first.
        Require(rcBuildDistanceField(&context, *open));
        Require(rcBuildRegions(&context, *open, 0, kSmallestIslandCells, kMergeRegionCells));
    }

    void TracePolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&context, *open, kOutlineToleranceCells, kLongestEdgeCells, *outlines));
        // Leaves `polygons` empty, which `MakeMesh` turns into null.
        if (outlines->nconts == 0) return;
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        Require(
            rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleDistance, kCellHeight, *heights));
        std::fill_n(polygons->flags, polygons->npolys, kWalkableFlag);
    }

    dtNavMeshCreateParams Describe() const {
        // Fields not set below stay zero, which means no off-mesh links and no bounding-volume
        // tree. The pointers borrow from `polygons` and `heights`, so the result is good only
        // while the baker lives.
        dtNavMeshCreateParams description{};
        description.verts = polygons->verts;
        description.vertCount = polygons->nverts;
        description.polys = polygons->polys;
        description.polyAreas = polygons->areas;
        description.polyFlags = polygons->flags;
        description.polyCount = polygons->npolys;
        description.nvp = polygons->nvp;
        description.detailMeshes = heights->meshes;
        description.detailVerts = heights->verts;
        description.detailVertsCount = heights->nverts;
        description.detailTris = heights->tris;
        description.detailTriCount = heights->ntris;
        description.walkableHeight = settings.agentHeight;
        description.walkableRadius = settings.agentRadius;
        description.walkableClimb = settings.stepHeight;
        description.cs = settings.cellSize;
        description.ch = kCellHeight;
        rcVcopy(description.bmin, polygons->bmin);
        rcVcopy(description.bmax, polygons->bmax);
        return description;
    }

    NavBakeSettings settings;
    int heightCells;
    int stepCells;
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

class DetourMesh final : public NavMesh {
public:
    explicit DetourMesh(Owned<dtNavMesh> baked) : mesh(std::move(baked)) {
        Require(dtStatusSucceed(query->init(mesh.get(), kSearchNodes)));
    }

    std::optional<Vec3> NearestPoint(Vec3 point, Vec3 reach) const override {
        const Place place = Locate(point, reach);
        // Detour only promises a polygon whose box is within reach.
        const bool withinReach = glm::all(glm::lessThanEqual(glm::abs(place.point - point), reach));
        // Polygon 0 is Detour's null reference, meaning that nothing was found.
        if (place.polygon == 0 || !withinReach) return std::nullopt;
        return place.point;
    }

    // Finds a corridor of polygons first, then pulls a straight line through it to get the
    // corners. Each early return leaves the path at its default, invalid and without corners.
    NavPath FindPath(Vec3 from, Vec3 to) const override {
        NavPath path;
        const Place start = Locate(from, kOnMeshReach);
        Place end = Locate(to, kOnMeshReach);
        if (start.polygon == 0 || end.polygon == 0) return path;

        std::array<dtPolyRef, kMaxPathPolygons> corridor{};
        int length = 0;
        query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor.data(),
                        &length, kMaxPathPolygons);
        if (length == 0) return path;
        const dtPolyRef last = corridor[static_cast<size_t>(length - 1)];
        // The search stopped short of the goal, so the end moves to the point of the last
        // polygon's boundary nearest to it. The straight path must end inside the corridor.
        if (last != end.polygon) query->closestPointOnPolyBoundary(last, &to.x, &end.point.x);

        int corners = 0;
        const dtStatus status =
            query->findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &path.corners[0].x,
                                    nullptr, nullptr, &corners, static_cast<int>(NavPath::kMaxCorners));
        if (dtStatusFailed(status)) return path;
        // A path with more corners than fit is cut off, so it counts as partial even when the
        // corridor reaches the goal.
        const bool arrives = last == end.polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        path.status = arrives ? NavPathStatus::Complete : NavPathStatus::Partial;
        path.cornerCount = static_cast<size_t>(corners);
        return path;
    }

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    Place Locate(Vec3 point, Vec3 reach) const {
        Place place;
        query->findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
        return place;
    }

    Owned<dtNavMesh> mesh;
    // Declared after `mesh` so that it is destroyed first, since it keeps a pointer to the mesh.
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;
};

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Bake(std::span<const Vec3> triangles, const NavBakeSettings& settings) {
    // `Voxelize` reads the first triangle point unconditionally, so an empty list must not reach
    // the baker.
    if (triangles.empty()) return nullptr;
    Owned<dtNavMesh> mesh = Baker(triangles, settings).MakeMesh();
    return mesh ? std::make_unique<DetourMesh>(std::move(mesh)) : nullptr;
}

}  // namespace dustup
