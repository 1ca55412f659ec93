/*
 * Furnishes the active scene with simple bodies for tests of the physics world. Blocks and the
 * floor are bare colliders, while balls and crates also get a rigid body, so that they can move.
 */
#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace dustup {

class PhysicsTest : public EngineTest {
protected:
    static PhysicsWorld& Physics() { return PhysicsWorld::Get(); }

    static BoxCollider& AddBlock(std::string name, Vec3 center, Vec3 size) {
        return ActiveScene().Create(std::move(name), center).Add<BoxCollider>(size);
    }

    /// Its top is at height 0.
    static BoxCollider& AddFloor() { return AddBlock("floor", {0, -1, 0}, {100, 2, 100}); }

    /// One unit across, of mass 1.
    static RigidBody& AddBall(Vec3 position, std::string name = "ball") {
        GameObject& ball = ActiveScene().Create(std::move(name), position);
        ball.Add<SphereCollider>();
        return ball.Add<RigidBody>();
    }

    // The block brings the collider, and the body is added to the same object, which makes a
    // movable cube.
    static RigidBody& AddCrate(Vec3 position) {
        return AddBlock("crate", position, kOne).Owner().Add<RigidBody>();
    }
};

}  // namespace dustup
