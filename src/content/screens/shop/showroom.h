#pragma once

#include "engine/graphics/modelling/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/panel_style.h"

namespace dustup {

class SkinApplier;
class WeaponPreview;

/// The player's live ragdoll on a podium, in front of a sunburst.
struct Showroom {
    GameObject& set;  ///< Holds the podium, camera, light and backdrop. The soles are at its origin.
    GameObject& camera;
    GameObject& fighter;
    SkinApplier& applier;
};

/// With the scene's skin appliers. It shows through `window`, a rectangle on a canvas.
Showroom AddShowroom(Scene& scene, RectTransform& window);

/// Every weapon, ready to be hung from the showroom's fighter.
WeaponPreview& AddWeaponPreview(Scene& scene, const Showroom& showroom);

/// A low round stage, whose top is at the origin.
Model PodiumModel(const Hue& hue);

}  // namespace dustup
