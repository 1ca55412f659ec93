/*
 * Gathers the triangles of fixed colliders from the whole scene, bakes them into a mesh that the
 * surface owns, and shares a raw pointer to it through `Navigation` while the surface is live.
 * Baking and enabling both publish, so they can come in either order.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

bool IsFixedSolid(const Collider& collider) {
    const RigidBody* body = collider.Owner().GetInParents<RigidBody>();
    return collider.IsEnabled() && !collider.isTrigger && (!body || body->IsKinematic());
}

void CollectTriangles(const GameObject& object, LayerMask layers, std::vector<Vec3>& triangles) {
    if (!object.IsActiveSelf()) return;
    // A layer outside the mask leaves out only this object's own colliders; its children are still
    // visited.
    if (layers.Has(object.Layer())) {
        object.ForEach<Collider>([&](const Collider& collider) {
            if (IsFixedSolid(collider)) collider.AppendTriangles(triangles);
        });
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectTriangles(object.Child(i), layers, triangles);
}

}  // namespace

NavSurface& NavSurface::AddTo(Scene& scene, LayerMask layers) {
    NavSurface& surface = scene.Add<NavSurface>();
    surface.layers = layers;
    scene.WarmUp([&surface] { surface.Bake(); });
    return surface;
}

void NavSurface::Bake() {
    const Scene& scene = Owner().OwningScene();
    std::vector<Vec3> triangles;
    for (int i = 0; i < scene.RootCount(); ++i) CollectTriangles(scene.RootAt(i), layers, triangles);

    // The assignment frees the old mesh, to which `Navigation` may still point, so a live surface
    // must publish again, even when the result is null.
    mesh = NavMesh::Bake(triangles, settings);
    if (!mesh) LogError("Nothing in {} can be walked on", scene.Name());
    if (IsLive()) Publish();
}

void NavSurface::OnEnable() { Publish(); }

void NavSurface::OnDisable() { Navigation::Get().mesh = nullptr; }

void NavSurface::Publish() const { Navigation::Get().mesh = mesh.get(); }

}  // namespace dustup
