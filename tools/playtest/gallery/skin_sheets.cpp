/*
 * Photographs every skin on the shelves in small scenes built for one picture each, and lays the
 * pictures out as contact sheets. The fronts fill one sheet per shelf, while the backs and
 * portraits pile up over all shelves and are added once at the end. A last sheet sets three skins
 * against all the moods.
 */
#include "playtest/gallery/skin_sheets.h"

#include <fmt/core.h>

#include "content/skins/skin_art.h"
#include "content/skins/skin_figure.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/photo.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/scene/scene.h"
#include "playtest/gallery/gallery.h"

namespace dustup {
namespace {

constexpr glm::ivec2 kCellSize{300, 380};

struct Shelf {
    std::string_view name;
    Item kind;
    int columns;
};

// Each row gives a sheet its name suffix, the kind of skin on it and its number of columns.
constexpr Shelf kShelves[] = {{"solids", Item::solidSkin, 5},    {"giants", Item::giantSkin, 5},
                              {"people", Item::peopleSkin, 5},   {"footballers", Item::footballist, 4},
                              {"heroes", Item::exoticPeople, 6}, {"halloween", Item::halloween, 5}};

// The defaults make the front view, so a caller names only what differs, such as a yaw of 135 and
// a pitch of 30 for the view from behind.
struct Shot {
    float yaw = 14;
    float pitch = 9;
    Mood mood = Mood::Calm;
};

Bitmap Photograph(int skinId, const Shot& shot) {
    return TakePhoto(kCellSize, [&](Scene& scene) {
        Atmosphere& atmosphere = scene.Add<Atmosphere>(Sky{.horizonHeight = 0.2f});
        atmosphere.shadowRadius = 5;
        atmosphere.shadowFocus = kZero;
        scene.Create("Podium").Add<MeshRenderer>(
            Cylinder(1.7f, 0.3f).Matte(0xA9B7E6).At(0, -0.15f, 0).ToMesh());
        // Yaw turns the figure and pitch moves the camera, so the light and the podium stay put
        // while the skin turns.
        AddSkinFigure(scene.Create("Skin", kZero, Euler(0, shot.yaw, 0)), skinId, {}, shot.mood);

        const Quat gaze = Euler(shot.pitch, 0, 0);
        // Steps back 20 units along its own gaze from a point 2.35 above the ground, so a change
        // of pitch circles that point and keeps it in the centre.
        Camera& camera = scene.Create("Camera", kUp * 2.35f + gaze * kBack * 20.f, gaze).Add<Camera>();
        camera.fieldOfView = 17;
        camera.outlineScale = 1.8f;
    });
}

}  // namespace

void ShowSkins(Gallery& gallery) {
    std::vector<Bitmap> backs;
    std::vector<Bitmap> portraits;
    for (const Shelf& shelf : kShelves) {
        std::vector<Bitmap> fronts;
        for (int position = 0; position < SkinArt::CountOf(shelf.kind); ++position) {
            // The ids of one kind follow each other without gaps: position 2 is the first id plus
            // 2.
            const int id = FirstIdOf(shelf.kind) + position;
            fronts.push_back(Photograph(id, {}));
            backs.push_back(Photograph(id, {.yaw = 135, .pitch = 30}));
            portraits.push_back(
                TakePhoto(glm::ivec2(160), [id](Scene& scene) { ComposePortrait(scene, id); }));
        }
        gallery.AddSheet(fmt::format("skins-{}", shelf.name), fronts, shelf.columns);
    }
    gallery.AddSheet("skins-from-behind", backs, 10);
    gallery.AddSheet("skins-portraits", portraits, 10);

    std::vector<Bitmap> moods;
    for (const int id : {0, 24, 404}) {
        for (int mood = 0; mood < kMoodCount; ++mood) moods.push_back(Photograph(id, {.mood = Mood{mood}}));
    }
    // With as many columns as there are moods, each row is one skin and each column one mood.
    gallery.AddSheet("skins-moods", moods, kMoodCount);
}

}  // namespace dustup
