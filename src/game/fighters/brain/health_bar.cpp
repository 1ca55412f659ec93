/*
 * Turns a health number into a bar's fill and colour, and into the strength of a red overlay on
 * the skin and head pieces, both measured against the level's full health.
 */
#include "game/fighters/brain/health_bar.h"

#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kLowHealth = 0.3f;
constexpr Color kRed{1, 0, 0};

float FullHealth() { return static_cast<float>(LevelManager::Instance().Data.CharPuppetHealth); }

}  // namespace

void HealthBar::UpdateHealthBar(float health) {
    // With a full health of 100, 50 fills half the bar in white and 25 fills a quarter in red.
    healthBar->fillAmount = InverseLerp(0, FullHealth(), health);
    healthBar->color = healthBar->fillAmount <= kLowHealth ? kRed : kWhite;
}

void CharactersColorDamage::OnStart() {
    mySkin = Get<SkinnedMeshRenderer>();
    LerpColor(FullHealth());
}

void CharactersColorDamage::LerpColor(float health) {
    // Counts from 1, so the last point of health already shows the full flush. With a full health
    // of 101, 51 gives 0.5.
    const float flush = 1 - InverseLerp(1, FullHealth(), health);
    mySkin->block.SetFloat(DAMAGE_OVERLAY, flush);

    // Ears, snouts and some whole heads are pieces of their own.
    if (const Brain* brain = Owner().GetInParents<Brain>()) {
        brain->GetHeadTransform().ForEachInChildren<MeshRenderer>(
            [flush](MeshRenderer& piece) { piece.block.SetFloat(DAMAGE_OVERLAY, flush); });
    }
}

}  // namespace dustup
