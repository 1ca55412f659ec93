/*
 * Declares the recipes that sound_recipes.cpp builds: single sounds as one SoundRecipe, and sounds
 * with interchangeable variants as a vector. Each call builds its recipes afresh, so a caller
 * should keep the result it wants to reuse.
 */
#pragma once

#include <vector>

#include "engine/audio/synthesiser.h"

namespace dustup {

SoundRecipe RingSound();
SoundRecipe WinSound();
SoundRecipe LoseSound();
SoundRecipe AcidSound();
SoundRecipe CrusherSound();

SoundRecipe BombSound();
SoundRecipe FireballSound();
SoundRecipe RocketSound();

SoundRecipe GiantThudSound();
SoundRecipe GiantRoarSound();

/// The variants of each pool.
std::vector<SoundRecipe> PunchSounds();
std::vector<SoundRecipe> WeaponHitSounds();
std::vector<SoundRecipe> ThrowSounds();
std::vector<SoundRecipe> JuicyDeathSounds();
std::vector<SoundRecipe> FallingGroundSounds();
std::vector<SoundRecipe> SpringTrapSounds();
std::vector<SoundRecipe> SpringBoostSounds();

}  // namespace dustup
