/*
 * Photographs each weapon in its own small scene, with a flat camera that looks straight at it,
 * and adds all the pictures as one sheet of ten columns.
 */
#include "playtest/gallery/weapon_sheet.h"

#include "content/weapons/weapons.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/photo.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/scene/scene.h"
#include "playtest/gallery/gallery.h"

namespace dustup {

void ShowWeapons(Gallery& gallery) {
    std::vector<Bitmap> cells;
    for (const int id : WeaponIds()) {
        cells.push_back(TakePhoto(glm::ivec2(240), [id](Scene& scene) {
            scene.Add<Atmosphere>(Sky{.horizonHeight = 0});
            Camera& camera = scene.Create("Camera", kBack * 5.f).Add<Camera>();
            camera.orthographic = true;
            // An orthographic view has the same scale for every weapon, so their sizes can be
            // compared across the sheet.
            camera.orthographicSize = 0.54f;
            camera.outlineScale = 2;
            AddWeaponFigure(scene.Create("Weapon"), id);
        }));
    }
    gallery.AddSheet("weapons", cells, 10);
}

}  // namespace dustup
