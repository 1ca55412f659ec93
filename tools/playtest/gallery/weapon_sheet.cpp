#include "playtest/gallery/weapon_sheet.h"

#include "content/weapons/weapons.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/photo.h"
#include "engine/scene/scene.h"
#include "playtest/gallery/gallery.h"

namespace dustup {

void ShowWeapons(Gallery& gallery) {
    std::vector<Bitmap> cells;
    for (const int id : WeaponIds()) {
        cells.push_back(TakePhoto(glm::ivec2(240), [id](Scene& scene) {
            scene.Add<Atmosphere>(Sky{.horizonHeight = 0});
            ComposeWeaponPicture(scene, id);
        }));
    }
    gallery.AddSheet("weapons", cells, 10);
}

}  // namespace dustup
