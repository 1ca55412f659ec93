/*
 * Prepares what a win shows. AddVictory stores the confetti recipe in UIManager, builds a hidden
 * ribbon and puts a Victory component on the manager's object. When WinEvent fires, that component
 * shows the ribbon, plays the confetti and blends a cheer over the player's animation from then
 * on.
 */
#include "content/screens/round/victory.h"

#include "content/effects/prize_effects.h"
#include "content/fighters/motion/show_layer.h"
#include "content/screens/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/tactics/fighter_tags.h"

namespace dustup {
namespace {

using namespace kit;

// The confetti hangs just in front of the lens, so it is tiny.
constexpr float kConfettiScale = 0.13f;
constexpr float kConfettiWidth = 15;
constexpr float kCheerBlendTime = 0.2f;

class Victory : public Component {
public:
    explicit Victory(GameObject& ribbon) : ribbon(ribbon) {}

    void OnStart() override {
        GameEvents::Instance().WinEvent.Subscribe(this, [this] { StartRoutine(Celebrate()); });
    }

private:
    Routine Celebrate() {
        ribbon->SetActive(true);
        // Only the recipe for the confetti is set in AddVictory, so the manager must have filled
        // inGameConffeti before a win.
        UIManager::Instance().inGameConffeti->Play();

        const Ref<Brain> player = PlayerObject().Get<Brain>();
        // Runs once a frame for as long as the player exists. Without a player it ends at once,
        // after the ribbon and the confetti.
        for (float weight = 0; player; co_await NextFrame()) {
            const bool free = player->IsStanding() && !player->Grabbing() && !player->Hovering;
            // Moves in steps, so the cheer fades in and out instead of snapping when the player
            // falls, grabs or hovers. A frame of 0.05 s moves the weight by 0.25, so a full blend
            // takes four such frames.
            weight = MoveTowards(weight, free ? 1 : 0, Time::Delta() / kCheerBlendTime);
            player->Require<Animator>().SetLayerWeight(show_layer::kIndex, weight);
            player->Require<Animator>().SetTrigger(show_layer::kCheer);
        }
    }

    Ref<GameObject> ribbon;
};

void BuildConfetti(GameObject& object) {
    GameObject& rain = AddConfettiRainEffect(object, kConfettiWidth).Owner();
    rain.SetLocalPosition({0.23f, 0.3f, 0});
    rain.SetLocalScale(Vec3(kConfettiScale));
}

}  // namespace

void AddVictory(Under column, UIManager& manager) {
    manager.confettiVfx = {"Confetti", BuildConfetti};
    GameObject& ribbon =
        AddRibbon(column, "VICTORY!", kGreen, Place::Top({0, -400}, {700, 160})).ribbon.Owner();
    Hidden(ribbon).Add<PopIn>();
    // Victory goes on the manager's object because the ribbon is inactive until the win, and
    // showing it is this component's job.
    manager.Owner().Add<Victory>(ribbon);
}

}  // namespace dustup
