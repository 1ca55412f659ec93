#pragma once

#include "engine/scene/component.h"
#include "game/presentation/mood.h"

namespace dustup {

class Brain;
class RagdollPuppet;
class RigidBody;

/// Shows on a fighter's face what is happening to it. It sits on the root of a fighter or a half body.
class FighterFace : public Component {
public:
    bool isHalf = false;  ///< A half body never gets over the shock.

    void OnCreate() override;
    void Update() override;

private:
    void Feel();
    Mood ChooseMood() const;
    void Show(Mood mood);

    Ref<Brain> brain;  ///< A half body has none, nor has a figure in a menu.
    Ref<RagdollPuppet> puppet;
    Ref<RigidBody> head;

    Mood shown = Mood::Calm;
    int lastHealth = 0;
    float shockLeft = 0;  ///< Seconds. Feelings linger, so that the face never flickers.
    float angerLeft = 0;
    float untilBlink = 0;  ///< In real seconds; negative during a blink.
};

}  // namespace dustup
