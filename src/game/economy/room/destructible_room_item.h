#pragma once

#include "engine/graphics/material.h"
#include "engine/physics/contact_listener.h"
#include "game/economy/room/room_manager.h"
#include "game/economy/room/room_piece.h"

namespace dustup {

class MeshRenderer;
class ParticleEffect;
class RigidBody;

/// A piece of furniture that breaks when a weapon or a prop hits it hard. Its object has a body and a
/// collider.
class DestructibleRoomItem : public Component, public ContactListener, public RoomPiece {
public:
    using Special = RoomManager::RoomDestructibleSpecial;

    Ref<ParticleEffect> glassBreakVfx;
    RefList<GameObject> glasses;  ///< Takes the first blow.
    bool hasStuff = false;  ///< The kinematic bodies below it are loose things, which fall when it goes.

    /// A television stays where it is, with a dead screen, and pays nothing.
    Special SpecialType = Special::None;
    Ref<MeshRenderer> screen;  ///< Its second material is the picture.
    MaterialPtr blackMat;
    Ref<GameObject> cracks;

    void DestroyGlass(GameObject& glass);
    void DestroyObject(GameObject& obj);
    /// Its glass no longer protects it, and its loose things stay where they fell.
    void Respawn() override;

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void DropStuff() const;
    void Shatter(const GameObject& pane, int shards) const;
    void ShowScreenBroken(bool broken) const;

    Ref<GameObject> glassRef;
    RefList<RigidBody> stuff;
    MaterialPtr pictureMat;
    Vec3 startPos = kZero;
    Quat startRotation = kNoRotation;
};

}  // namespace dustup
