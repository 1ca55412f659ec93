// The browser's side of NavMesh. Points come and go as views of the game's memory, three floats each.
import { init, NavMeshQuery } from '@recast-navigation/core';
import { generateSoloNavMesh } from '@recast-navigation/generators';
import loadRecast from '@recast-navigation/wasm';

const cellHeight = 0.1;
const onMeshReach = { x: 0.1, y: 1, z: 0.1 };

const toPoint = ([x, y, z]) => ({ x, y, z });

class NavMesh {
    constructor(mesh) {
        this.mesh = mesh;
        this.query = new NavMeshQuery(mesh);
    }

    nearestPoint(point, reach, nearest) {
        const found = this.query.findNearestPoly(toPoint(point), { halfExtents: toPoint(reach) });
        if (!found.success || found.nearestRef === 0) return false;
        nearest.set([found.nearestPoint.x, found.nearestPoint.y, found.nearestPoint.z]);
        return true;
    }

    /** Fills `corners`, and returns how many there are. */
    findPath(from, to, corners) {
        const options = { halfExtents: onMeshReach, maxStraightPathPoints: corners.length / 3 };
        const { path } = this.query.computePath(toPoint(from), toPoint(to), options);
        path.forEach(({ x, y, z }, index) => corners.set([x, y, z], 3 * index));
        return path.length;
    }

    destroy() {
        this.query.destroy();
        this.mesh.destroy();
    }
}

function bake(triangles, walker, cellSize) {
    const indices = Uint32Array.from({ length: triangles.length / 3 }, (_, index) => index);
    const { success, navMesh } = generateSoloNavMesh(triangles.slice(), indices, {
        cs: cellSize,
        ch: cellHeight,
        walkableSlopeAngle: walker.maxSlopeDegrees,
        walkableHeight: Math.ceil(walker.height / cellHeight),
        walkableClimb: Math.round(walker.stepHeight / cellHeight),
        // This generator has already taken one cell off every ledge.
        walkableRadius: Math.ceil(walker.radius / cellSize) - 1,
        minRegionArea: 4,
        maxEdgeLen: 0,
        maxSimplificationError: 1.1,
    });
    return success ? new NavMesh(navMesh) : null;
}

/** Resolves to the function that bakes a mesh, which gives null when nothing is walkable. */
export async function loadNavigation() {
    await init(loadRecast);
    return bake;
}
