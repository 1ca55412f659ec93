#pragma once

#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "game/economy/skins/own_figure.h"
#include "game/presentation/mood.h"

namespace dustup {

/// `Sprawl` is flat on its back, to be laid down.
enum class Stance { Easy, Guard, Wave, Flex, Cheer, Sprawl };

/// Adds a child that shows a skin as a rigid figure: for shop grids, trophies and prizes. It is some 4 units
/// tall, stands on the parent's origin and faces -z, where cameras are. With no stance it takes the skin's
/// usual one.
MeshRenderer& AddSkinFigure(GameObject& parent, int skinId, std::optional<Stance> stance = {},
                            Mood mood = Mood::Calm);

/// The player's own fighter as such a figure, in whatever skin is equipped when `parent` is shown.
OwnFigure& AddOwnSkinFigure(GameObject& parent, std::optional<Stance> stance = {}, Mood mood = Mood::Calm);

/// The skin's head and shoulders, square, on a see-through background. It is drawn when first shown.
SpritePtr SkinPortrait(int skinId);
/// Fills a scene with the portrait's sitter and camera.
void ComposePortrait(Scene& scene, int skinId);

}  // namespace dustup
