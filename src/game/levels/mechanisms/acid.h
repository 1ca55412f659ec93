#pragma once

#include "engine/base/lists.h"
#include "engine/graphics/material.h"
#include "engine/physics/contact_listener.h"
#include "game/core/singleton.h"
#include "game/levels/sounding_piece.h"

namespace dustup {

class Brain;
class FollowCamera;
class ParticleEffect;

/// Puts a prepared half body in the place of a fighter that the acid has split. The halves start inactive.
class AcidFunctionallity : public QuarnUtility::Singleton<AcidFunctionallity> {
public:
    Ref<FollowCamera> PlayerFollowCamera;
    Ref<GameObject> PlayerHalfObject;
    Ref<Brain> AiBrain1, AiBrain2;
    Ref<GameObject> Ai1HalfObject, Ai2HalfObject;

    void ActivatePlayerHalf(Vec3 position);

    /// Hides the bot, which dies when its half does: at once, if it has none.
    void ActivateAiHalf(Brain& bot);

    void OnStart() override;

private:
    RefMap<Brain, Ref<GameObject>> BrainToHalfDictionary;
};

/// The acid's surface: a trigger that splashes when a fighter goes in.
class AcidWaterPlane : public SoundingPiece, public ContactListener {
public:
    Ref<ParticleEffect> vfx;  ///< One of its children.

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Makes the acid flow.
class AcidTextureScroll : public Component {
public:
    MaterialPtr AcidMaterial;
    float xSpeed = 0;  ///< Repeats of the texture a second.
    float ySpeed = 0;

    void OnCreate() override { AcidMaterial->SetTextureOffset("_MainTex", Vec2(0)); }
    void Update() override;
};

}  // namespace dustup
